/*
 * Drives the game controller through whole sessions: state changes, trips to the background,
 * restarts, purchases, supplies, stars, unlocks and sound. One Shell is plugged into five ports
 * before the game starts, so what the game sends to its interface ends up in plain fields that the
 * tests compare. The tests act through game(), player() and the controller singletons, and move
 * time on with step() or run(). Where a value has to outlive the process, killAndRestart() stands
 * between the change and the check.
 */
#include "core/config/appliance_data.h"
#include "core/game/audio_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/market.h"
#include "core/ports/reports.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_source.h"
#include "support/gameplay_test.h"

namespace zestora {
namespace {

// Counts calls or keeps the last value, so a test can tell one pause popup from two. isBannerShown
// works the other way round: the test sets it and the game reads it. loadingSeconds stays at -1
// until a report arrives, which keeps a report of 0 distinct from none.
struct Shell : ports::HudPort, ports::ScreensPort, ports::MarketPort, ports::ReportsPort, ports::DailyTasksPort {
    bool isLevelHudShown = false;
    bool isDailyButtonShown = true;
    bool isBannerShown = false;
    int shownCoins = 0;
    int shownCustomers = 0;
    int pausePopups = 0;
    int marketRebuilds = 0;
    int gemShortages = 0;
    int loadingSeconds = -1;
    int reportedLevel = 0;

    void showLevelHud() override { isLevelHudShown = true; }
    void showMenuHud() override { isLevelHudShown = false; }
    void showDailyButton() override { isDailyButtonShown = true; }
    void hideDailyButton() override { isDailyButtonShown = false; }
    void showLevelGoals(int customers, int) override { shownCustomers = customers; }
    void showBalances(int coins, int, int) override { shownCoins = coins; }
    bool isStartBannerShown() const override { return isBannerShown; }
    void showPausePopup() override { ++pausePopups; }
    void SetCuisineMarket() override { ++marketRebuilds; }
    void showGemShortage() override { ++gemShortages; }
    void reportLoadingTime(int seconds) override { loadingSeconds = seconds; }
    void reportEarlyUnlock(int level, const std::string&, int) override { reportedLevel = level; }
};

class GameController : public support::GameplayTest {
protected:
    // The ports have to be in place before startGame(), since a launch already talks to them, for
    // instance to report its loading time. Plugging shell here is valid although it is declared
    // further down, because members are constructed before the body runs.
    GameController() {
        plug<ports::HudPort>(shell);
        plug<ports::ScreensPort>(shell);
        plug<ports::MarketPort>(shell);
        plug<ports::ReportsPort>(shell);
        plug<ports::DailyTasksPort>(shell);
        startGame();
    }

    void finish(int levelNumber, int stars) {
        PlayerData::Level result = game().GetLevelData(levelNumber);
        result.levelStars = stars;
        game().SaveLevelData(result);
    }

    Shell shell;
};

// The final "in over " shows that each event fires once on the way through tutorial, play, pause
// and end; the tutorial and the pause raise neither. levelStartTime likewise keeps its default
// through the tutorial and is set on entering InGame.
TEST_F(GameController, StatesSwapTheHudAndRaiseTheirEvents) {
    std::string raised;
    Events::onInGame.subscribe(game(), [&] { raised += "in "; });
    Events::onGameOver.subscribe(game(), [&] { raised += "over "; });
    LevelConfigure::instance->useLevel(levelOf(1, {0, 1, 2}));

    game().ChangeState(GameState::TutorialIngame);
    EXPECT_TRUE(shell.isLevelHudShown);
    EXPECT_FALSE(shell.isDailyButtonShown);
    EXPECT_EQ(shell.shownCustomers, 3);
    EXPECT_EQ(shell.levelStartTime, formats::DateTime());
    EXPECT_EQ(raised, "");

    game().SetPowerUpSelectedID(3);
    game().ChangeState(GameState::InGame);
    EXPECT_NE(shell.levelStartTime, formats::DateTime());
    game().ChangeState(GameState::Pause);
    EXPECT_EQ(engine::timeScale(), 0);

    // End is entered straight from Pause, where the time scale is 0, so it has to restore the
    // scale itself. Otherwise everything that runs on scaled time would stand still after the
    // level.
    game().ChangeState(GameState::End);
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_FALSE(shell.isLevelHudShown);
    EXPECT_TRUE(shell.isDailyButtonShown);
    EXPECT_EQ(game().PowerUpSelectedID(), 0);
    EXPECT_EQ(raised, "in over ");
    EXPECT_EQ(game().globalAudio->clip().name(), "music/menu");
}

TEST_F(GameController, TheBackgroundPausesOnlyUndisturbedPlay) {
    const struct {
        GameState state;
        bool banner, trashLesson, pauses;
    } cases[] = {{GameState::Menu, false, false, false},
                 {GameState::TutorialIngame, false, false, false},
                 {GameState::InGame, true, false, false},
                 {GameState::InGame, false, true, false},
                 {GameState::InGame, false, false, true}};
    for (const auto& test : cases) {
        game().gameState = test.state;
        shell.isBannerShown = test.banner;
        ports::tutorial().isTrashTutorial = test.trashLesson;
        // One gem per row makes 5 after the loop. The last is added just before the last trip to
        // the background, so the restart finds 5 only if that trip has saved the player.
        ++player()._gems;
        world.enterBackground();
        world.enterForeground();
        EXPECT_EQ(game().gameState, test.pauses ? GameState::Pause : test.state);
    }
    EXPECT_EQ(shell.pausePopups, 1);
    killAndRestart();
    EXPECT_EQ(player()._gems, 5);
}

// A request waits before it runs, and a newer one takes its place: 'a' is still waiting after one
// frame and is dropped when 'b' arrives. 'c' is requested while 'b' is running, so clearing the
// pending request after the call instead of before it would lose 'c'.
TEST_F(GameController, ASecondButtonRequestReplacesTheFirst) {
    std::string ran;
    game().InvokeButtonMethod([&] { ran += 'a'; });
    step();
    game().InvokeButtonMethod([&] {
        ran += 'b';
        game().InvokeButtonMethod([&] { ran += 'c'; });
    });
    run(0.5f);
    EXPECT_EQ(ran, "bc");
}

TEST_F(GameController, TheLaunchIsCountedAndTimed) {
    platform::services().preferences.setString("SplashLoadingTime", "not a time");
    game().UpdateCurrencyAndUI(0, 0, 0);
    killAndRestart();
    EXPECT_EQ(shell.loadingSeconds, -1);
    EXPECT_EQ(player().sessionCounter, 2);

    platform::services().preferences.setString("SplashLoadingTime", engine::now().addSeconds(-75).toString());
    killAndRestart();
    EXPECT_EQ(shell.loadingSeconds, 75);
}

// The figures imply a start of 1000 coins and 50 supplies: 1000 + 100 - 1300 = -200 and 50 + 40 =
// 90. Debts are therefore possible, so a caller has to check the price beforehand, and a gift may
// pass the cap that limits regeneration.
TEST_F(GameController, ThePurseChecksNothingAndShowsEveryChange) {
    game().UpdateCurrencyAndUI(100, 5, 40);
    game().UseCurrency(1300, 2, 0);
    EXPECT_EQ(shell.shownCoins, -200);
    EXPECT_EQ(player()._supplies, 90);
    EXPECT_EQ(player().TotalCoins_Earned, 100);
    EXPECT_EQ(player().TotalGems_Spend, 2);
}

TEST_F(GameController, AHugeRewardDoesNotWrapIntoADebt) {
    constexpr int most = std::numeric_limits<int>::max();
    game().UpdateCurrencyAndUI(most, 0, 0);
    EXPECT_EQ(player()._coins, most);
}

// A supply comes every 180 seconds, the first after the 100 still left. Being away for 1000
// seconds gives 1 + 900 / 180 = 6, so 10 becomes 16 with a full 180 to wait. After 1030 seconds,
// 30 of the next interval are used and 150 remain; 70 is above the cap of 50 and stays, but the
// countdown still runs. The last row is more seconds than a 32-bit int can hold.
TEST_F(GameController, SuppliesRegenerateWhileAwayUpToTheCap) {
    const struct {
        int before;
        double awaySeconds;
        int after, countdown;
    } cases[] = {{10, 60, 10, 40}, {10, 1000, 16, 180}, {48, 1000, 50, 180}, {70, 1030, 70, 150}, {0, 1e10, 50, 180}};
    for (const auto& test : cases) {
        player()._supplies = test.before;
        player().supplytimeLeft = formats::TimeSpan::fromSeconds(100);
        player().supplysavingTime = engine::now().addSeconds(-test.awaySeconds);
        game().initSupplyTime();
        EXPECT_EQ(player()._supplies, test.after) << test.awaySeconds;
        // lastSupplyUpdate lies ahead of now: it is the moment the next supply is due, so the
        // difference is the countdown.
        EXPECT_NEAR((game().lastSupplyUpdate - engine::now()).totalSeconds(), test.countdown, 0.01);
    }
}

TEST_F(GameController, TheSignInRewardIsRecordedWithoutBlockingTheDailyReward) {
    game().GPGSSignInReward();
    EXPECT_FALSE(player().isRewardedOnLoggedInGPS);

    game().isIntroGPGLogin = true;
    game().GPGSSignInReward();
    EXPECT_TRUE(player().isRewardedOnLoggedInGPS);
    EXPECT_FALSE(game().isGPGSRewardAvailable);
    EXPECT_EQ(platform::services().preferences.getInt("GiveGPGSSignInRewardOnIntro"), 2);
}

// Level 1 brings 2 stars, then 1 more, then none, so the total is 3 and not 8. Level 4 with 0
// stars counts as played but not as a success. All four saves count as plays and rebuild the
// market, even the one that gains nothing.
TEST_F(GameController, OnlyGainedStarsCountAndEveryResultRebuildsTheMarket) {
    finish(1, 2);
    finish(4, 0);
    finish(1, 3);
    finish(1, 3);
    EXPECT_EQ(game().getTotalStars(), 3);
    EXPECT_EQ(game().iMaxLevelPlayed(), 4);
    EXPECT_EQ(game().iMaxLevelSuccessPlayed(), 1);
    EXPECT_EQ(game().CuisineInfo().totalLevelPlayed, 4);
    EXPECT_EQ(shell.marketRebuilds, 4);

    game().SetCurrentCusine(EnumCusine::SpecialEventCuisine);
    finish(1, 2);
    EXPECT_EQ(player().iCurrentStars, (std::vector{3, 0, 0, 0, 2}));
}

TEST_F(GameController, CuisinesUnlockByStarsOrOnceForGems) {
    ckLevelController& levels = *ckLevelController::instance;
    player().iCurrentStars[0] = 79;
    EXPECT_EQ(levels.isNewCuisineUnlocking(), 0);
    player().iCurrentStars[0] = 80;
    EXPECT_EQ(levels.isNewCuisineUnlocking(), 1);

    levels.iCusineUnlockGems[1] = 26;
    player()._gems = 25;
    levels.isNewCuisineUnlockingUsingGems(1);
    EXPECT_EQ(shell.gemShortages, 1);

    // The second call must not charge again: one charge leaves 60 - 26 = 34 gems, two would leave
    // 8.
    player()._gems = 60;
    player().cuisine2MaxCompletedLevel = 14;
    levels.isNewCuisineUnlockingUsingGems(1);
    levels.isNewCuisineUnlockingUsingGems(1);
    EXPECT_EQ(shell.reportedLevel, 74);
    killAndRestart();
    EXPECT_EQ(player()._gems, 34);
    // The reference taken at the top belongs to the session before the restart, so the controller
    // is looked up anew.
    EXPECT_EQ(ckLevelController::instance->isNewCuisineUnlocking(), 0);
}

// The kitchen matters as well as the process: process 6 has 7 steps on the coast and 10 at the
// festival. The vector goes in with one default step, and in the last row it has to come back just
// like that.
TEST_F(GameController, EachKitchenGetsItsOwnApplianceTable) {
    const struct {
        EnumCusine cuisine;
        int process;
        std::size_t steps;
        Upgrades last;
    } cases[] = {{EnumCusine::Northen, 1, 10, {4, 2, 13, 0}},
                 {EnumCusine::Southern, 3, 7, {4, 2, 0, 0}},
                 {EnumCusine::Coastal, 6, 7, {4, 2, 0, 0}},
                 {EnumCusine::SpecialEventCuisine, 6, 10, {4, 3, 0, 25}},
                 {EnumCusine::IndoChiense, 11, 1, {}}};
    for (const auto& test : cases) {
        auto current = std::make_shared<Upgrades>();
        std::vector<Upgrades> steps(1);
        game().SetCurrentCusine(test.cuisine);
        game().SetApplianceRemoteData(test.process, current, steps);
        EXPECT_EQ(steps.size(), test.steps);
        EXPECT_EQ(steps.back(), test.last);
    }
}

TEST_F(GameController, TheFestivalPlaysAtTheTopOfEveryLadder) {
    game().SetCurrentCusine(EnumCusine::SpecialEventCuisine);
    LevelConfigure::instance->InitDictionary();
    player().InitItemUpgrade(game().currentCuisineIndex, EnumCusine::SpecialEventCuisine);
    player().InitApplianceUpgrade(game().currentCuisineIndex);

    EXPECT_EQ(game().GetApplianceUpgrade(3, 4)->upgradeLevel, 4);
    EXPECT_EQ(game().GetApplianceUpgrade(5), nullptr);
    // An ingredient not yet met is lifted past its ladder's end.
    EXPECT_EQ(&game().ownedFoodStep(3), &LevelConfigure::getRawItem(3)->levelUpgrade.back());
}

// Setting usingNewCuisine during a session must leave the levels and ingredients in use alone; the
// new folder shows after the restart. InitItemUpgrade() then runs over saved upgrades and must
// keep the level that item 3 has reached.
TEST_F(GameController, TheSouthernKitchenChangesOnlyWithTheSceneAndKeepsItsUpgrades) {
    const int south = cuisineIndex(EnumCusine::Southern);
    game().SetCurrentCusine(EnumCusine::Southern);
    player().InitItemUpgrade(south, EnumCusine::Southern);
    game().IncrementFoodUpgrade(3);
    game().CuisineInfo().isCuisineIntroduced = true;
    player().usingNewCuisine = true;
    game().UpdateCurrencyAndUI(0, 0, 0);
    EXPECT_EQ(DataConst::LoadLevel(), "levels/South/level");
    EXPECT_EQ(LevelConfigure::getRawItems().front()->rawItemId, 2);

    killAndRestart();
    player().InitItemUpgrade(south, EnumCusine::Southern);
    EXPECT_EQ(DataConst::LoadLevel(), "levels/South_2/level");
    EXPECT_EQ(game().GetItemUpgrade(3)->upgradeLevel, 1);
    EXPECT_NE(game().GetItemUpgrade(9), nullptr);
}

// Each pass sets one switch and clears the other, so the second pass also checks that a muted
// effect source becomes audible again. Muting does not skip the sound: the source plays either way
// and only its mute flag differs.
TEST_F(GameController, BothSoundSwitchesMute) {
    ckAudioController& audio = *ckAudioController::instance;
    auto& source = engine::sceneRoot().addChild("Speaker").add<engine::AudioSource>();
    for (bool effectsOff : {true, false}) {
        player().isSFXDisabled = effectsOff;
        player().isMusicDisabled = !effectsOff;
        audio.PlayLocationAudio(source, audio.uiButtonTap);
        audio.StartInGameRush();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.isMuted(), effectsOff);
        EXPECT_EQ(game().globalAudio->isMuted(), !effectsOff);
    }
}

}  // namespace
}  // namespace zestora
