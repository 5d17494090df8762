/*
 * Checks where the player lands after a result when something out of the ordinary follows: the
 * challenges after the sixth level, a newly unlocked cuisine, or the festival with its own map,
 * pre-level and result screens. WaysOn adds the route into the festival to the shared level
 * helpers. The tests tap their way out with play(), compare the stack of open screens, and then
 * look at the player data or the analytics log for what the result left behind.
 */
#include "core/kitchen_scene/level_controller.h"
#include "drive/screen.h"
#include "engine/ui/text.h"
#include "formats/text.h"
#include "platform/services.h"
#include "support/event_log.h"
#include "support/level_test.h"

namespace zestora {
namespace {

using Names = std::vector<std::string>;

class WaysOn : public support::LevelTest {
protected:
    /// The festival's first level, until its countdown runs.
    void startFestivalLevel() {
        // The end date has to be set before the map is opened, as the script then taps the
        // festival there.
        play(R"(settings {"festival": {"endDate": "2027-02-01"}})");
        play("progress north 24");
        include("open_level_select");
        play("tap Festival\nuntil HoliUILevel/Play\nwait 2\ntap HoliUILevel/Play");
        // The festival has a pre-level screen of its own, so its name is passed.
        startLevel("UIFestivalPreLevel");
    }
};

TEST_F(WaysOn, NextAfterTheSixthLevelOpensTheChallengesOverTheMarket) {
    play("progress north 6");
    openLevel(6);
    startLevel();
    endLevelWith(1);
    play("until Win/Next\nwait 1\ntap Win/Next\nuntil Board/Close 1\nwait 1\ngone GemVideo 0");

    // Closing the board must uncover the market at once with no panel left behind, and closing the
    // market leads to level select.
    play("tap Board/Close\nwait 1\ngone BackPanel 0\ntap UIMarket/Close\nuntil Level7 2");
    EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen", "UILevelSelect"}));
}

struct Unlock {
    // Position in iCusineUnlockLevels and for cuisineAt; event and test names count one higher, so
    // index 1 is Cuisine2.
    int index;
    const char* sentence;
    const char* introduced;  ///< the cuisines that are open already
};

class NextAfterAnUnlock : public WaysOn, public ::testing::WithParamInterface<Unlock> {};

TEST_P(NextAfterAnUnlock, GuidesThePlayerIntoTheNewKitchen) {
    const auto [index, sentence, introduced] = GetParam();
    // Doubled braces stand for single ones in fmt. For index 1 the result is {"CuisinData": [{}]}.
    play(fmt::format(R"(prepare {{"CuisinData": [{}]}})", introduced));
    openLevel();
    startLevel();
    const int needed = ckLevelController::instance->iCusineUnlockLevels.at(static_cast<std::size_t>(index));
    // Leaves the total one star short, so that the win itself crosses the threshold. If 30 are
    // needed and 4 are held, 25 are added, and the two stars of the win make 31.
    ckGameController::AddTotalStars(needed - ckGameController::getTotalStars() - 1);
    endLevelWith(2);

    play("until Win/Next\nwait 1\ntap Win/Next");
    EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen"}));
    const PlayerData& player = *ckGameController::playerDaya;
    // Both sides are booleans: for index 1 the second cuisine's time must be the later one, for 2
    // and 3 it must not be.
    EXPECT_EQ(player.cuisineTwoUnlockedAtTime > player.cuisineThreeUnlockedAtTime, index == 1);
    EXPECT_TRUE(support::EventLog(platform::services().dataFolder.file("analytics.jsonl"))
                    .hasInOrder({fmt::format("Cuisine{}_Unlocked", index + 1)}));

    // The back key comes before the follow, so the guide has to withstand it to be followed at
    // all.
    play(fmt::format("until \"{0}\" 3\nback\nfollow \"{0}\"\ngone UItutorial/Root 0", sentence));
    play("until \"Tap to continue\"\ntap 640 360\nuntil Level1 3\nwait 1");
    EXPECT_EQ(ckGameController::CurrentCusine(), cuisineAt(index));

    // Returning to the cuisine screen must not start the guide again.
    play("back\nuntil UICuisineScreen/NorthernDelight 2\nwait 2\ngone UItutorial/Root 0");
}

// Cuisines opened earlier are marked as introduced, which leaves the new one as the one to be
// guided into.
const Unlock unlocks[] = {
    {1, "Southern kitchen is open", "{}"},
    {2, "I can smell the sea", R"({}, {"isCuisineIntroduced": true})"},
    {3, "The woks are ready", R"({}, {"isCuisineIntroduced": true}, {"isCuisineIntroduced": true})"},
};

INSTANTIATE_TEST_SUITE_P(, NextAfterAnUnlock, ::testing::ValuesIn(unlocks),
                         [](const auto& each) { return fmt::format("Cuisine{}", each.param.index + 1); });

TEST_F(WaysOn, AFestivalWinPaysNoCoinsAndLeadsBackToTheFestival) {
    startFestivalLevel();
    const int before = coins();
    endLevelWith(3);
    play("until Win/Next\nwait 5\ntap Win/Next\nuntil HoliUILevel/Play\nwait 2");
    EXPECT_EQ(openScreens(), (Names{"UIWorldmap", "HoliUILevel"}));
    EXPECT_EQ(ckGameController::GetLevelData(1).levelStars, 3);
    EXPECT_EQ(coins(), before);
}

TEST_F(WaysOn, AFestivalVideoPaysTheCoinsThatItsButtonAndRowShow) {
    startFestivalLevel();
    const int before = coins();
    const int score = endLevelWith(3);
    const auto textOf = [](std::string_view path) {
        return drive::findAnyObject(fmt::format("HoliResultScreen/Root/Panel/{}", path)).get<engine::Text>().text();
    };
    play("until Win/Double\nwait 5");
    // The festival win itself pays no coins, so the amount on the button is the whole payment that
    // the video brings.
    EXPECT_EQ(textOf("Win/Double/Label"), std::to_string(score));

    play("tap Win/Double\nuntil VideoCard/Root\ngone VideoCard/Root\nwait 8");
    EXPECT_EQ(coins(), before + score);
    // Trimmed so that spaces around the amount do not matter.
    EXPECT_EQ(formats::trimmed(textOf("Win/CoinReward/Amount")), std::to_string(score));
}

TEST_F(WaysOn, AFestivalWinOutlastsAKillOnItsResult) {
    startFestivalLevel();
    endLevelWith(2);
    // The loading screen has to come and go first, so that the player data read below is what the
    // restarted game loaded.
    play("until Win/Next\nkill\nuntil UILoadingScreen/Root\ngone UILoadingScreen/Root");

    const PlayerData& player = *ckGameController::playerDaya;
    const auto festival = static_cast<std::size_t>(cuisineIndex(EnumCusine::SpecialEventCuisine));
    const auto& won = player.CuisinData.at(festival).levels;
    // Stops the test before front() is called on an empty list; the size check further down guards
    // at() in the same way.
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won.front().levelNumber, 1);
    EXPECT_EQ(won.front().levelStars, 2);
    ASSERT_GT(player.iCurrentStars.size(), festival);
    EXPECT_EQ(player.iCurrentStars.at(festival), 2);
}

TEST_F(WaysOn, QuittingAFestivalLevelRunsItOutOfTime) {
    startFestivalLevel();
    // Set before the level ends, because the script expects Lose/Next right after Yes and taps
    // nothing in between.
    uiRoot().continueGORemoteData.enableAd = false;
    play(R"(tap LevelHud/Pause
            wait 1
            tap QuitLevel
            until "reset your event progress" 1
            wait 1
            tap Yes
            until Lose/Next 4
            gone UIPause/Root 0
            wait 1
            tap Lose/Next
            until HoliUILevel/Play
            wait 2)");
    EXPECT_EQ(openScreens(), (Names{"UIWorldmap", "HoliUILevel"}));
}

}  // namespace
}  // namespace zestora
