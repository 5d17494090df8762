/*
 * Covers what draws a player back or asks something of them: pending notifications, daily caps,
 * the rating question and the feedback mail. The tests launch at chosen times and read the
 * notification queue, the saved record or the events. For links, recordLinks() replaces the opener
 * so that the address lands in a field of the fixture.
 */
#include "live_ops_test.h"
#include "platform/notifications.h"
#include "ui/menus/pre_level_select.h"

#include <cmath>
#include <set>

namespace zestora {
namespace {

class RemindersTest : public support::LiveOpsTest {
protected:
    using Pending = std::multiset<std::pair<int, long>>;

    /// The id of each notification, or 0, and the hours until it is due.
    static Pending pending() {
        // A multiset, because several reminders share id 0 and a duplicate left by rescheduling
        // has to show up as an extra entry.
        Pending found;
        for (const platform::Notification& each : platform::services().notifications.pending()) {
            found.emplace(each.id.value_or(0), std::lround((each.deliveryTime - engine::nowUtc()).totalHours()));
        }
        return found;
    }

    void recordLinks() {
        platform::services().links.openAddress = [this](const std::string& address) { opened = address; };
    }

    void leaveMarketAfterLevels(int levels) {
        play("tap UILevelSelect/Market\nwait 1.5");
        // The count is set while the market is open, since closing the market is the step that may
        // bring up the rating question.
        uiRoot().preLevelSelect->SetLevelsPlayedInCurrentSession(levels);
        play("tap UIMarket/Close\nwait 1.5");
    }

    std::string opened;
};

TEST_F(RemindersTest, EachStartAndEachClaimLeaveThreeRemindersAndTheDailyPairs) {
    play("progress north 4");
    launchAt("2027-01-05T09:00:00");
    EXPECT_EQ(pending(), (Pending{{0, 48}, {0, 120}, {0, 168}, {2, 16}, {5, 15}}));

    play("progress north 8");
    launchAt("2027-01-06T12:00:00");
    // The entries with id 0 lie a fixed span after the launch. The others keep their clock time:
    // id 2 was 16 hours from 09:00 and is now 13 hours from 12:00, both 01:00.
    const Pending all{{0, 48}, {0, 120}, {0, 168}, {2, 13}, {5, 12}, {1, 12}, {4, 10}};
    EXPECT_EQ(pending(), all);
    play("until \"Pick any one\"\ntap Card1/Pick");
    EXPECT_EQ(pending(), all);
}

TEST_F(RemindersTest, ADeliveryIsReportedOnceAfterTheSceneWasLoadedAgain) {
    play("progress north 4");
    launchAt("2027-01-05T09:00:00");
    engine::loadScene("Game");
    play("wait 8");
    // Fifteen hours and a minute pass the reminder with id 5 but not the one with id 2, due after
    // 16. A second report of the same delivery would make four events.
    play(fmt::format("clock +{}\nwait 2", 15 * 3600 + 60));
    // A report is a bare event and one with the title.
    EXPECT_EQ(events().parametersOf("Local_Notification_Recived").size(), 2U);
}

TEST_F(RemindersTest, TheCapsAreLiftedByTheFirstStartADayLater) {
    const auto capsAt = [this](const std::string& time) {
        play(R"(prepare {"totalRVadsWatched": 1, "totalBallonClicked": 1, "totalSpecialOfferClicked": 1, )"
             R"("continueDailyCap": 1, "coinsAdd": 1, "gemsAdd": 1})");
        launchAt(time);
        launchAt(time + ".5");  // for what was saved
        // Six counters were set to 1, so a sum of 6 means that none was reset and 0 that all were.
        return player().totalRVadsWatched + player().totalBallonClicked + player().totalSpecialOfferClicked +
               player().continueDailyCap + player().coinsAdd + player().gemsAdd;
    };
    play("progress north 4");
    EXPECT_EQ(capsAt("2027-01-31T09:00:00"), 0);
    EXPECT_EQ(capsAt("2027-02-01T08:59:00"), 6);
    EXPECT_EQ(capsAt("2027-02-01T09:01:00"), 0);
    // An hour before the last reset: a clock that was set back lifts the caps too.
    EXPECT_EQ(capsAt("2027-02-01T08:00:00"), 0);
}

TEST_F(RemindersTest, TheMarketAsksForARatingUntilItHasAnAnswer) {
    play(R"(settings {"links": {"storePage": "https://store.example/zestora"}})");
    playHome("north 5");
    recordLinks();
    include("open_level_select");
    leaveMarketAfterLevels(20);
    play("tap UIRateUs/Later");
    leaveMarketAfterLevels(20);
    play("tap UIRateUs/Rate");
    EXPECT_EQ(opened, "https://store.example/zestora");
    leaveMarketAfterLevels(20);
    EXPECT_FALSE(drive::isPresent("UIRateUs/Root"));
}

TEST_F(RemindersTest, FeedbackOpensAnEscapedMail) {
    play(R"(settings {"links": {"supportMail": "help@example.org"}})");
    playHome("north 5");
    recordLinks();
    play("tap UIHomeScreen/Settings\nwait 1\ntap SupportMail");
    EXPECT_TRUE(
        opened.starts_with("mailto:help@example.org?subject=Zestora%20Customer%20Feedback&body=Please%20Enter"));
    EXPECT_EQ(opened.find_first_of("+ \n"), std::string::npos);
}

}  // namespace
}  // namespace zestora
