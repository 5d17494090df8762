/*
 * Checks the HUD while the game runs: the countdown, the star bar, the pause menu, the gem video
 * and the head start. Most tests open and start a level, write a value straight into the HUD or
 * the coin counter, let a measured stretch of game time pass, and read back what is drawn. The gem
 * video is tested outside a level.
 */
#include "core/config/remote_data_controller.h"
#include "engine/ui/text.h"
#include "support/level_test.h"

namespace zestora {
namespace {

using HudTest = support::LevelTest;

TEST_F(HudTest, TheCountdownTurnsRedInItsLastThirtySeconds) {
    openLevel();
    startLevel();
    IngameHud& view = hud().ingameHud;

    // After 0.4 seconds 31.1 are left, shown as 00:31, since the fraction is dropped. Another 0.2
    // leave 30.9, shown as 00:30, and that is where the effect must begin.
    view.time = 31.5f;
    playthrough.wait(0.4f);
    EXPECT_EQ(view.timerText->text(), "00:31");
    EXPECT_FALSE(view.rushHourEffect->isActiveSelf());

    playthrough.wait(0.2f);
    EXPECT_EQ(view.timerText->text(), "00:30");
    EXPECT_TRUE(view.rushHourEffect->isActiveSelf());

    view.time = 1.9f;
    play("tap LevelHud/Pause");
    EXPECT_EQ(state(), GameState::InGame);
}

TEST_F(HudTest, TheFillMeetsEachGoalAndStopsAtTheEndOfTheBar) {
    openLevel();
    startLevel();
    const IngameHud& view = hud().ingameHud;

    for (std::size_t star = 0; star < 3; ++star) {
        // Adds only the difference to the goal, so the score lands exactly on it. With goals of
        // 100 and 250, the second round would add 150.
        CkCoinCounter::IncrementCoinScore(level().coinsRequiredForStars.at(star) - CkCoinCounter::LevelCoinScore);
        playthrough.wait(5);
        EXPECT_NEAR(view.progressHud->worldBox().max.x, view.progressLine.at(star)->position().x, 0.02f);
        EXPECT_TRUE(view.starsFill.at(star)->isActiveSelf());
    }
    // A score far past the last goal must leave the fill at its full width and not push it over
    // the end of the bar.
    CkCoinCounter::IncrementCoinScore(100000);
    playthrough.wait(5);
    EXPECT_NEAR(view.progressHud->size().x, IngameHud::fullFillWidth, 1);
}

TEST_F(HudTest, APauseHoldsTheClockUntilItIsResumedOrTheLevelIsQuit) {
    openLevel();
    startLevel();
    play("tap LevelHud/Pause");
    // Read once the pause is on. The comparison below is exact, because the clock may not move at
    // all during the three seconds spent in the menu.
    const float timeLeft = hud().ingameHud.time;

    play("wait 1\ntap UIPause/Music\ntap QuitLevel\nwait 1\ntap No\nwait 1");
    EXPECT_TRUE(ckGameController::playerDaya->isMusicDisabled);
    EXPECT_EQ(hud().ingameHud.time, timeLeft);

    // Of the 1.5 seconds waited here, only about one may come off the clock.
    play("tap Resume\nwait 1.5\ngone UIPause/Root 0\ngone BackPanel 0");
    EXPECT_NEAR(hud().ingameHud.time, timeLeft - 1, 0.1f);

    // The 50 coins belong to the level's own score, so quitting must leave the saved balance as it
    // was.
    const int before = coins();
    CkCoinCounter::IncrementCoinScore(50);
    play("back\nwait 1\ntap QuitLevel\nwait 1\ntap Yes\nuntil UICuisineScreen/Root\nwait 2\ngone UIPause/Root 0");
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(hud().isRoutineStarted);
}

TEST_F(HudTest, TheGemVideoPaysOnlyWhenItIsWatched) {
    play("until GemVideo\nwait 1\ntap GemVideo\nuntil CloseVideo\ntap CloseVideo\nwait 2\nexpect _gems 0");

    // A remote reward of 3 brings the balance to 3. A remote reward of 0 still pays one gem, which
    // makes 4.
    for (const auto& [remoteReward, balance] : {std::pair{3, "3"}, std::pair{0, "4"}}) {
        ckRemoteDataController::instance->videoAdGemReward = remoteReward;
        play("tap GemVideo\nuntil VideoCard/Root\ngone VideoCard/Root\nwait 2");
        EXPECT_EQ(hud().worldHud.txGems->text(), balance);
    }
}

TEST_F(HudTest, TheHeadStartCountsDownAndGoesByItself) {
    openLevel();
    startLevel();
    // Set before the head start begins. After 3.5 of the 10 seconds 6.5 are left, shown as 00:06,
    // so the display must be gone within 7 more.
    ckGameController::controller->PowerUpHeadStartTime = 10;
    hud().StartHeadStart();
    play("wait 3.5");
    EXPECT_EQ(hud().ingameHud.headSrartTimerText->text(), "00:06");
    play("until HeadStart 0\ngone HeadStart 7");
}

}  // namespace
}  // namespace zestora
