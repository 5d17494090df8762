/*
 * Follows daily challenges from the draw to the claim, across restarts, midnight, rerolls, videos
 * and damaged data. A test installs a player record at a fixed time, acts through scripted taps or
 * direct calls, and compares task ids, balances and buttons. Relaunching at another time shows
 * what was saved and what a new day changes. The tasks live in one static list, so tests copy ids
 * or whole tasks before an action that may replace them.
 */
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "live_ops_test.h"
#include "liveops/assign_task.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/operation_manager.h"

#include <map>

namespace zestora {
namespace {

class DailyChallengesTest : public support::LiveOpsTest {
protected:
    // Sets up progress beyond the point where challenges open, then the record, and only then
    // launches, so that the launch finds both.
    void install(const std::string& record = "{}", const std::string& time = "2027-01-05T09:00:00") {
        play("progress north 8\nprepare " + record);
        launchAt(time);
    }

    static ckDailyData& lists() { return ckDailyChallengeController::dailyData; }
    // A reference into the live list, so writing through it changes the current task. Slots count
    // from 0 here but from 1 in the scripts, where task(0) is Slot1.
    static ckTask& task(std::size_t slot) { return *lists().currentList.at(slot); }
    // Returns copies, which stay comparable after the list has been drawn again.
    static std::array<int, 3> ids() { return {task(0).id, task(1).id, task(2).id}; }

    static void complete(std::size_t slot) {
        // Reports the full quantity in one go, which finishes the task but leaves the reward
        // unclaimed.
        AssignTask::instance->checkDailyTask(task(slot).taskName, task(slot).taskQuantity);
    }

    void openPopup() { play("tap Challenges\nwait 0.6"); }
};

TEST_F(DailyChallengesTest, NothingIsDrawnBeforeTheSixthLevel) {
    // Stays below the level where challenges begin, whereas install goes to 8.
    play("progress north 5");
    launchAt("2027-01-05T09:00:00");
    EXPECT_TRUE(lists().currentList.empty());
    EXPECT_FALSE(drive::isPresent("Challenges"));
}

TEST_F(DailyChallengesTest, RenewsOnceADayAndKeepsWhatWaitsToBeClaimed) {
    install("{}", "2026-12-30T09:00:00");
    // A finished but unclaimed task has to outlive the renewals that follow.
    complete(0);
    const int waiting = task(0).id;
    const auto drawnAt = [] { return preferences().getString("StoreDailyChallengeDate"); };

    auto before = std::pair(ids(), drawnAt());
    // Same day, twenty seconds before midnight, so the relaunch must change nothing yet.
    launchAt("2026-12-30T23:59:40");
    EXPECT_EQ(std::pair(ids(), drawnAt()), before);
    player().totalReRoll = 0;
    // The day turns while the game is running. The tasks are renewed without a restart, and the
    // spent rerolls go back to 3.
    play("wait 16");
    EXPECT_NE(ids(), before.first);
    EXPECT_EQ(player().totalReRoll, 3);

    before = {ids(), drawnAt()};
    play("wait 3");
    // The first time is later on the day already drawn for, and the second lies two months back.
    // Neither may draw again, so setting the clock back gains nothing.
    for (const char* time : {"2026-12-31T20:00:00", "2026-11-01T09:00:00"}) {
        launchAt(time);
        EXPECT_EQ(std::pair(ids(), drawnAt()), before) << time;
    }
    launchAt("2027-01-01T09:00:00");
    EXPECT_NE(ids(), before.first);
    EXPECT_EQ(task(0).id, waiting);
    // The pool holds 75 tasks, as the reset test shows, and the 3 current ones are in neither
    // list, which leaves 72.
    EXPECT_EQ(lists().avaliableList.size() + lists().unavaliableList.size(), 72U);
}

TEST_F(DailyChallengesTest, APlayedLevelAdvancesEveryMatchingSlot) {
    install();
    for (const std::size_t slot : {0U, 1U}) {
        task(slot).taskName = DailyTaskName::customerServed;
        // Both slots count the same thing with different goals. The first must stop at its goal of
        // 2, while the second goes on counting past it.
        task(slot).taskQuantity = slot == 0 ? 2 : 100;
    }
    play("tap SelectCuisine\nwait 1\ntap UICuisineScreen/NorthernDelight\nuntil Level2\nwait 1.5\ntap Level2\n"
         "until UIPreLevelSelection/Play\nwait 1\ntap UIPreLevelSelection/Play\nplay");
    EXPECT_EQ(progressOf(task(0)), 2);
    EXPECT_GT(progressOf(task(1)), 2);
    play("until Win/Next\nwait 4\ntap Win/Next\nuntil Slot1/Claim 5");
}

TEST_F(DailyChallengesTest, EveryCharacterServedCountsAsACustomer) {
    install();
    task(0).taskName = DailyTaskName::customerServed;
    task(1).taskName = DailyTaskName::serveDorin;
    for (const std::size_t slot : {0U, 1U}) {
        // A goal of 100 stays out of reach, so neither count is cut off.
        task(slot).taskQuantity = 100;
    }
    struct Case {
        int character;
        int customers;
        int dorins;
    };
    // Serving Dorin is a challenge of its own; a later regular counts only as a customer, and no id as nobody.
    for (const Case& served : {Case{3, 1, 1}, Case{12, 2, 1}, Case{-1, 2, 1}}) {
        AssignTask::instance->CustomerServed(served.character);
        EXPECT_EQ(progressOf(task(0)), served.customers) << served.character;
        EXPECT_EQ(progressOf(task(1)), served.dorins) << served.character;
    }
}

TEST_F(DailyChallengesTest, AClaimPaysOnceWhateverBecomesOfTheFile) {
    // Starting without coins makes the balance equal to the reward, so a second payment would show
    // at once.
    install(R"({"_coins": 0})");
    complete(0);
    const int reward = task(0).rewardCoinCount;
    const auto drawn = ids();
    const std::string path = platform::services().dataFolder.file("DailyData");
    openPopup();
    play("tap Slot1/Claim");
    // Repeats the claim behind the button's back, since the button may already be gone.
    dcOperationManager::instance->ClaimTask(0);

    const std::string whole = formats::readFile(path).value();
    // The saved file comes back whole, cut in half, empty and, for the last entry without a
    // length, not at all. The claim and the drawn tasks must survive each case, so they cannot
    // depend on this file alone.
    for (const std::optional<std::size_t> length : {std::optional(whole.size()), {whole.size() / 2}, {0}, {}}) {
        if (length) {
            formats::replaceFile(path, whole.substr(0, *length));
        } else {
            formats::removeFile(path);
        }
        launchAt("2027-01-05T10:00:00");
        openPopup();
        EXPECT_EQ(ids(), drawn);
        EXPECT_FALSE(drive::isPresent("Slot1/Claim"));
        EXPECT_TRUE(drive::isPresent("Slot1/ExtraForGems"));
        EXPECT_EQ(player()._coins, reward);
    }
}

TEST_F(DailyChallengesTest, ThreeRerollsADayForGemsOrVideosSurviveAKill) {
    // Eight gems pay for exactly two rerolls at 4 each, and the video in between costs none.
    install(R"({"_gems": 8})");
    openPopup();
    for (const std::string button : {"RerollForGems", "RerollForVideo", "RerollForGems"}) {
        const int before = task(1).id;
        play("tap Slot2/Reroll\nwait 0.6\ntap " + button + "\ngone RerollOffer\nwait 0.6");
        EXPECT_NE(task(1).id, before);
    }
    const auto drawn = ids();
    // An hour later on the same day, the restart must bring back neither the old tasks nor fresh
    // rerolls, so the next attempt runs into the limit.
    launchAt("2027-01-05T10:00:00");
    EXPECT_EQ(ids(), drawn);
    EXPECT_EQ(player()._gems, 0);
    openPopup();
    play("tap Slot2/Reroll\nuntil OutOfRerolls 1");
}

TEST_F(DailyChallengesTest, ARerollsCoinsAreAllGoneWhenTheirFlightIsDone) {
    install(R"({"_gems": 8})");
    openPopup();
    const engine::Texture coin = engine::Sprite::named("ui/icons/coin").texture();
    // Adds up the batches that use the coin texture, wherever they are drawn. Flying coins can
    // therefore only be told by comparison with the resting count.
    const auto coinsDrawn = [&coin] {
        const engine::DrawList list = engine::drawScene();
        std::size_t count = 0;
        for (const engine::Batch& batch : list.batches) {
            count += batch.texture == coin ? batch.count : 0;
        }
        return count;
    };
    const std::size_t still = coinsDrawn();  // the rewards' own coins and the counter's

    play("tap Slot2/Reroll\nwait 0.6\ntap RerollForGems\nwait 0.3");
    EXPECT_GT(coinsDrawn(), still) << "the coins fly";
    // A second later the count has to be back at the resting value, since a coin left over from
    // the flight would keep it higher.
    play("wait 1");
    EXPECT_EQ(coinsDrawn(), still);
    play("tap Slot1/Reroll\nwait 0.6\ntap RerollForVideo\nuntil VideoCard/Root\ngone VideoCard/Root\ngone RerollOffer "
         "5\nwait 0.3");
    EXPECT_GT(coinsDrawn(), still) << "the coins fly after a video too";
    play("wait 1");
    EXPECT_EQ(coinsDrawn(), still);
}

TEST_F(DailyChallengesTest, ADataResetForgetsTheTasks) {
    install();
    complete(0);
    play("tap UIHomeScreen/Settings\nwait 1\ntap UISettingsPanel/Reset\nwait 1\ntap ResetQuestion/Yes\nuntil Skip");
    EXPECT_TRUE(lists().currentList.empty());
    // With nothing drawn, all 75 tasks are available again.
    EXPECT_EQ(lists().avaliableList.size(), 75U);
}

TEST_F(DailyChallengesTest, OneExtraTaskADay) {
    install(R"({"_gems": 4})");
    complete(0);
    openPopup();
    play("tap Slot1/Claim\nwait 0.6\ntap Slot1/ExtraForGems\nuntil Slot1/Reroll 1");
    // The extra task costs all 4 gems but uses up none of the three rerolls.
    EXPECT_EQ(player()._gems, 0);
    EXPECT_EQ(player().totalReRoll, 3);

    // Finishing the extra task as well closes the slot for the day, with no second offer.
    complete(0);
    play("wait 0.6\ntap Slot1/Claim\nuntil Slot1/Completed 1");
    EXPECT_FALSE(drive::isPresent("ExtraForGems"));
}

TEST_F(DailyChallengesTest, TooFewGemsLeadToAVideoUntilTheDaysCap) {
    install(R"({"_gems": 2})");
    // Starts one short of the 5 at which the last step expects no further video, so a single one
    // reaches the cap.
    player().totalGemsAd = 4;
    const auto drawn = ids();
    openPopup();
    play("tap Slot1/Reroll\nwait 0.6\ntap RerollForGems\nwait 1\ntap UIInsufficientGemsPopup/Close\nwait 1\n"
         "tap GemsForVideo");
    watchVideo();
    play("until OpenGift\ntap OpenGift\ngone GiftReveal/Root\nwait 2");
    // The gift adds one gem to the two. That is still short of a reroll, so the tasks stay as they
    // were.
    EXPECT_EQ(player()._gems, 3);
    EXPECT_EQ(ids(), drawn);
    play("tap GemsForVideo\nuntil UIInsufficientGemsPopup/Root 1\ngone UIDailyChallengePopUp/Root 0");
}

TEST_F(DailyChallengesTest, DrawsOnlyWhatThePlayerCanDoAndNoRareTaskByDefault) {
    install();
    const auto raritiesOf = [](int draws) {
        std::map<TaskType, int> counts;
        for (int draw = 0; draw < draws; ++draw) {
            const auto drawn = dcOperationManager::instance->GetValidTask();
            // The player has only progressed in one cuisine, so no task from another may be drawn.
            EXPECT_EQ(drawn->cusineNumber, 1) << drawn->name;
            ++counts[drawn->taskType];
        }
        return counts;
    };
    auto counts = raritiesOf(1000);
    // Six in ten draws should be common. The spread over 1000 draws is about 15, so a margin of 60
    // makes a chance failure very unlikely.
    EXPECT_NEAR(counts[TaskType::Common], 600, 60);
    EXPECT_EQ(counts[TaskType::Rare], 0);

    // The percentages act as cumulative limits. Common ends at 60, so a rare limit of 90 gives
    // rare tasks 30 percent, or 300 draws, and leaves 10 percent, or 100, for epic ones.
    dcOperationManager::instance->PercentForRare = 90;
    counts = raritiesOf(1000);
    EXPECT_NEAR(counts[TaskType::Rare], 300, 60);
    EXPECT_NEAR(counts[TaskType::Epic], 100, 40);
}

TEST_F(DailyChallengesTest, ClaimsAndRerollsAreReportedWithTheirOwnTasks) {
    install(R"({"_gems": 4, "dcLT": 7})");
    complete(2);
    // Copied before the claim, so the expected report does not depend on what happens to the slot
    // afterwards.
    const ckTask claimed = task(2);
    const auto reported = [](const ckTask& which, const std::string& details) {
        // Doubled braces are format's way of writing a single one.
        return std::vector{fmt::format(
            R"({{"Level_Number":0,"DailyChallangeName":"{}","Challenge_Difficulty_Level":"{}",{},"Build":"{}"}})",
            which.name, formats::enumName(which.taskType), details, platform::services().device.appVersion)};
    };
    openPopup();
    play("tap Slot1/Reroll\nwait 0.6\ntap RerollForGems\nwait 0.6\ntap Slot3/Claim");

    // The record starts with 7 lifetime completions, so this claim is the eighth, and the first of
    // the day.
    const std::string counts = R"("Challenges_Completed_per_day":1,"Challenges_Completed_Lifetime":8)";
    // The task is read after the reroll, so the report is expected to name the newly drawn one.
    EXPECT_EQ(events().parametersOf("Daily_Challenge_Reroll"),
              reported(task(0), R"("Sink_Gems":4,"Ad_Watched":"False","Fourth_Challenge_Unlocked":"No")"));
    EXPECT_EQ(events().parametersOf("Daily_Challenges_Completed"), reported(claimed, counts));
    EXPECT_EQ(events().parametersOf("Daily_Challenges_Reward"),
              reported(claimed, fmt::format(R"({},"Source_Coins":{})", counts, claimed.rewardCoinCount)));
}

TEST_F(DailyChallengesTest, AVideoRenewsTheSlotThatAskedForIt) {
    install();
    complete(1);
    const auto drawn = ids();
    openPopup();
    play("tap Slot1/Reroll\nwait 0.6\ntap RerollForVideo\nuntil VideoCard/Root\ngone VideoCard/Root");
    // The reward follows the video by half a second.
    play("tap RerollOffer/Close\ntap Slot2/Claim\nwait 1");
    EXPECT_NE(task(0).id, drawn.at(0));
    EXPECT_EQ(task(1).id, drawn.at(1));
    EXPECT_EQ(player().totalReRoll, 2);
}

TEST_F(DailyChallengesTest, ItsButtonsSoundLikeTheRestOfTheGame) {
    install(R"({"_gems": 0})");
    complete(0);
    // At this count the last tap leads to a popup instead of a video, hence the different sound
    // expected for it.
    player().totalGemsAd = 5;
    openPopup();
    const auto ear = listen();
    const std::array<std::pair<const char*, const char*>, 4> taps{{
        {"tap Slot1/Claim\nwait 0.6", "effects/button_tap"},
        {"tap Slot2/Reroll\nwait 0.6", "effects/button_tap"},
        {"tap RerollForGems\nwait 1\ntap UIInsufficientGemsPopup/Close\nwait 1", "effects/button_tap"},
        {"tap GemsForVideo\nwait 0.5", "effects/popup_in"},
    }};
    for (const auto& [commands, clip] : taps) {
        play(commands);
        EXPECT_TRUE(ear->hasHeard(clip)) << commands;
    }
}

TEST_F(DailyChallengesTest, GarbledDatesCountAsMissing) {
    install();
    const std::array keys{"StoreDailyChallengeDate", "storeDailyRewardDateKey", "FirstLaunchDate", "LastReset"};
    // One value is no number, one is negative and one is the largest signed 64-bit integer, where
    // adding anything would overflow.
    for (const char* garbage : {"soon", "-1", "9223372036854775807"}) {
        for (const char* key : keys) {
            preferences().setString(key, garbage);
        }
        const auto drawn = ids();
        play("wait 0.1");
        launchAt("2027-01-05T10:00:00");
        play("wait 2");
        // An unreadable date counts as no draw at all, so new tasks appear although the day is the
        // same. The reset date must also have been replaced by a proper one.
        EXPECT_NE(ids(), drawn) << garbage;
        EXPECT_NE(preferences().getString("LastReset"), garbage);
    }
}

}  // namespace
}  // namespace zestora
