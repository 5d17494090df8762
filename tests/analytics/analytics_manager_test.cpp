/*
 * Checks which events the analytics calls send to the two sinks, the events and the app events,
 * and with what parameters. The main fixture launches first and clears what the launch recorded,
 * so a test starts from empty logs; the tests about the launch itself use the bare online fixture.
 * Event names are compared as whole lists, so an extra or misplaced event fails a test just as a
 * missing one does. Where parameters are compared whole, they are exact JSON text, so the order of
 * the keys counts too.
 */
#include "analytics/analytics_manager.h"

#include "analytics/fps_auditing.h"
#include "analytics/upgrade_totals.h"
#include "engine/base/frame_meter.h"
#include "support/online_test.h"
#include "ui/framework/reward_records.h"

namespace zestora {
namespace {

using support::Texts;

class Analytics : public support::OnlineTest {
protected:
    // A launch sends events of its own, such as Player_Lifetime, which would otherwise stand at
    // the head of the lists the tests compare.
    void SetUp() override {
        launch();
        clearEvents();
    }
};

using AnalyticsStart = support::OnlineTest;

TEST_F(Analytics, SendsWholeNumbersAsNumbersAndTheRestAsTexts) {
    // The inputs pair up by position with the JSON values below. Zeros in front and blanks around
    // a number are dropped, "-10" stays a text although "-11" becomes a number, and 2147483648 is
    // one more than a 32-bit int can hold, so it stays a text too.
    for (const char* value : {"007", " 12 ", "-10", "-11", "3.5", "", "2147483648"}) {
        analytics().SendRateUsData(value);
    }
    Texts expected;
    for (const char* json : {"7", "12", R"("-10")", "-11", R"("3.5")", R"("")", R"("2147483648")"}) {
        // The doubled braces are how fmt writes a literal brace.
        expected.push_back(fmt::format(R"({{"option_selected":{}}})", json));
    }
    EXPECT_EQ(events().parametersOf("Rate_us"), expected);
}

TEST_F(AnalyticsStart, DropsEventsUntilTheCheckHasSucceeded) {
    createServices();
    // Both calls come before a frame has run, while the check is still open. They are lost and not
    // queued: after five frames only Player_Lifetime has been sent.
    analytics().SendRateUsData("Rate");
    analytics().setScreenEvent(Screens::Story_Start);
    stepFrames(5);
    EXPECT_EQ(events().names(), Texts{"Player_Lifetime"});
    EXPECT_TRUE(ckFireCompleteTask::instance->isREmoteAllowed);
}

TEST_F(AnalyticsStart, AFailedCheckKeepsTheDefaultsButFetchesNothing) {
    // Has to be set before launch(), which runs the check.
    settings().analytics.behaviour = platform::Behaviour::Fail;
    launch();
    analytics().SendRateUsData("Rate");
    EXPECT_EQ(events().names(), Texts{});
    EXPECT_FALSE(ckFireCompleteTask::instance->isREmoteAllowed);
    EXPECT_NE(ckFireCompleteTask::text("adsData"), "");
}

TEST_F(Analytics, SwitchedOffItStillSendsAppEventsAndTheBareNotification) {
    analytics().disableAnalytics = true;
    analytics().setScreenEvent(Screens::Story_Start);
    analytics().SetOnlineForceAdRequest();
    analytics().PushNotification("Hello");
    // The screen event is dropped altogether, and the ad request shows up among the app events
    // alone.
    EXPECT_EQ(events().names(), Texts{"Local_Notification_Recived"});
    EXPECT_EQ(appEvents().names(), Texts{"Online_Forced_Ad_Request"});
}

TEST_F(Analytics, AnUnwritableSinkDisturbsNothing) {
    // A folder that takes the log file's name makes it impossible to open that file for writing.
    formats::createFolders(dataFile("analytics.jsonl"));
    EXPECT_NO_THROW(analytics().CoinSourced(5, "Test"));
}

TEST_F(Analytics, CountsADayOnceAndCopesWithoutAnInstallTime) {
    const double day = formats::TimeSpan::fromDays(1).totalSeconds();
    // SetUp() has already launched on this day, so this launch must add no Player_Lifetime. The
    // two expected ones come from the launches after the clock shifts.
    launch();
    world.shiftClock(day);
    player().gameInstalledAtTime = {};
    launch();
    // With the install time set to now, the launch three days later reports 3 days from install.
    // ActiveDay only moves from 2 to 3, since it counts days with a launch and not days gone by.
    player().gameInstalledAtTime = engine::nowUtc();
    world.shiftClock(3 * day);
    launch();
    EXPECT_EQ(events().parametersOf("Player_Lifetime"),
              (Texts{R"({"ActiveDay":2,"DaysFromInstall":1})", R"({"ActiveDay":3,"DaysFromInstall":3})"}));
}

TEST_F(Analytics, CountsLevelsThroughTheCuisines) {
    // Levels are numbered straight through the cuisines: level 12 of cuisine 2 is 60 + 12 = 72,
    // and level 1 of cuisine 4 is 216 + 1 = 217. Cuisine 5 has no number and gives -1.
    EXPECT_EQ(ckAnalyticsManager::getLevelNumber(2, 12), "72");
    EXPECT_EQ(ckAnalyticsManager::getLevelNumber(4, 1), "217");
    EXPECT_EQ(ckAnalyticsManager::getLevelNumber(5, 3), "-1");

    player().cuisine1MaxCompletedLevel = 40;
    // Progress in cuisine 3 does not count while cuisine 2 has none, so the level stays 40. One
    // completed level in cuisine 2 is enough to make it 120 + 5 = 125.
    player().cuisine3MaxCompletedLevel = 5;
    EXPECT_EQ(ckAnalyticsManager::GetPlayerLevelInt(), 40);
    EXPECT_EQ(ckAnalyticsManager::GetMaxedCuisinePlayed(), "2");
    player().cuisine2MaxCompletedLevel = 1;
    EXPECT_EQ(ckAnalyticsManager::GetPlayerLevelInt(), 125);
}

TEST_F(Analytics, AVideoGoesToBothSinksAndLeavesAFlowForEachPrize) {
    analytics().SetOnlineVideoAdComplete("Ballon_reward", 50, 0, 1, 0, "NoBurn");
    // The 50 coins and the one power-up each leave a flow; the 0 gems leave none.
    EXPECT_EQ(events().names(), (Texts{"Online_Video_Ad_Completed", "COINS_SOURCED", "POWERUP_SOURCED"}));
    EXPECT_EQ(events().parametersOf("POWERUP_SOURCED"),
              Texts{R"({"Level_Number":0,"POWERUP_TYPE":"Ballon_reward","quantity":1,"PowerUp_Name":"NoBurn"})"});
    // The app event carries its numbers as texts, unlike the flow above.
    EXPECT_EQ(appEvents().parametersOf("Online_Video_Ad_Completed"),
              Texts{R"({"Screen_Name":"Ballon_reward","Cuisine_Number":"0","Level_Number":"0",)"
                    R"("Source_Coins":"50","Source_Gems":"0","Source_PowerUP":"1","Source_Supplies":"0"})"});

    clearEvents();
    analytics().SetOnlineVideoAdCompleteDR("Daily_Reward_Screen", RewardType::GemReward, 3);
    analytics().SetOfflineVideoAdComplete("Result_Screen", 80, 0);
    // The daily reward's video stays out of the app events, and the offline video reports its 80
    // without a coin flow.
    EXPECT_EQ(events().names(), (Texts{"Online_Video_Ad_Completed", "GEMS_SOURCED", "Offline_Video_Ad_Completed"}));
    EXPECT_EQ(appEvents().names(), Texts{"Offline_Video_Ad_Completed"});
}

TEST_F(Analytics, OnlyAQuantityOfZeroSuppressesAFlow) {
    startGame();
    clearEvents();
    analytics().SetItemUpgradeEvent(1, 3, "Paneer", 200, "", "Market_Food_Screen");
    // The 0 coins leave no COINS_SINKED, and a station upgrade sends no flow for its gems either.
    analytics().SetStationUpgradeEvent(1, 3, "Tandoor", 0, 5, "Market_Appliance_Screen");
    EXPECT_EQ(events().names(), (Texts{"Item_Upgrade", "COINS_SINKED", "GEMS_SINKED", "Station_Upgrade"}));
}

TEST_F(Analytics, EachUpgradeKindReportsItsOwnTotalsAndSinks) {
    startGame();
    // Taken before the upgrade calls and compared after them, so it relies on those calls
    // reporting upgrades without making any.
    const UpgradeTotals totals = UpgradeTotals::SetAllUpgradeData();
    clearEvents();
    analytics().SetItemUpgradeEvent(1, 3, "Paneer", 200, 4, "Market_Food_Screen");
    analytics().SetStationUpgradeEvent(1, 3, "Tandoor", 300, 5, "Market_Appliance_Screen");
    analytics().SetDecorUpgradeEvent(1, 3, "Lamp", 0, 6, "Market_Decor_Screen");

    EXPECT_EQ(events().names(), (Texts{"Item_Upgrade", "COINS_SINKED", "GEMS_SINKED", "Station_Upgrade", "COINS_SINKED",
                                       "Decor_Upgrade", "GEMS_SINKED"}));
    // The sinks come in as a ready piece of JSON because their keys differ by kind: a station
    // names only coins, while decor names its coins even at 0.
    const auto upgrade = [](std::string_view item, std::string_view sinks, std::string_view screen,
                            std::string_view kind, int done, int available) {
        return Texts{fmt::format(R"({{"Level_Number":3,"Item_Name":"{}",{},"Screen_Name":"{}",)"
                                 R"("Count_of_Upgrades_{}":{},"Available_Upgrades_{}":{}}})",
                                 item, sinks, screen, kind, done, kind, available)};
    };
    EXPECT_EQ(events().parametersOf("Item_Upgrade"),
              upgrade("Paneer", R"("Sink_Coins":200,"Sink_Gems":4)", "Market_Food_Screen", "Items",
                      totals.totalItemsUpgradeDone, totals.maxItemsUpgradeAvailable));
    EXPECT_EQ(events().parametersOf("Station_Upgrade"),
              upgrade("Tandoor", R"("Sink_Coins":300)", "Market_Appliance_Screen", "Station",
                      totals.totalApplianceUpgradeDone, totals.maxApplianceAvailable));
    EXPECT_EQ(events().parametersOf("Decor_Upgrade"),
              upgrade("Lamp", R"("Sink_Coins":0,"Sink_Gems":6)", "Market_Decor_Screen", "Decor",
                      totals.totalDecorUpgradesDone, totals.maxDecorUpgradeAvailable));
    // The flows carry level 0, although the upgrade events before them carry level 3.
    EXPECT_EQ(events().parametersOf("GEMS_SINKED"),
              (Texts{R"({"Level_Number":0,"Source_type":"Market_Food_Screen","quantity":4})",
                     R"({"Level_Number":0,"Source_type":"Market_Decor_Screen","quantity":6})"}));
}

TEST_F(Analytics, ALevelsEndClosesItsCountersAndRetriesBuildAStreak) {
    startGame();
    LevelConfigure::instance->currentLevel = levelOf(60, {0});
    // One upgrade and two burnt dishes are on the counters when level 60 ends. Its event reports
    // them and clears them, so level 61 reports 0 for both.
    analytics().totalFoodburnt = 2;
    analytics().SendCoinDataOnUpgrade(4, 60);
    for (int level : {60, 61}) {
        analytics().sendProLevelData(4, level);
        analytics().SetLevelEnd(4, level, 1, 100, 0, "", 90, 10, 1, 5, 0, "WIN", "NA", 1);
    }
    const Texts ends = events().parametersOf("End_Level");
    EXPECT_NE(ends.at(0).find(R"("Count_of_Upgrades_done":1,"Food_Burnt_Count":2)"), std::string::npos);
    EXPECT_NE(ends.at(1).find(R"("Count_of_Upgrades_done":0,"Food_Burnt_Count":0)"), std::string::npos);
    EXPECT_EQ(events().parametersOf("Pro_Levels_Reached").size(), 2U);

    // Each retry of level 7 adds one to the streak, and moving to level 8 starts it again at 1.
    for (const auto& [level, streak] : {std::pair{7, 1}, {7, 2}, {7, 3}, {8, 1}}) {
        LevelConfigure::instance->currentLevel.levelNumber = level;
        analytics().SetRetries(1, level, "", 0, 2);
        EXPECT_NE(events().parametersOf("Retries").back().find(fmt::format(R"("Total_Retries_Streak":{},)", streak)),
                  std::string::npos);
    }
}

TEST_F(Analytics, TheAuditReportsSlowStretchesOnlyWhenSwitchedOn) {
    ports::reports().startFrameRateAudit();
    FPSAuditing& audit = *analytics().fpsAuditing;
    const auto drawEvery = [&](int steps) {
        audit.FpsAuditingStart();
        for (int done = 0; done < 21 * 60; done += steps) {
            stepFrames(steps);
            // One drawing is counted for every few steps, at 61 steps a second: 61 / 2 = 30.5 and
            // 61 / 3 = 20.3, which the audit gives as 30 and 20.
            engine::frameMeter().count(steps / 61.0);
        }
    };
    drawEvery(3);
    EXPECT_EQ(audit.AvgFPS(0), FPSAuditing::noValue);

    audit.isFpsAuditEnabled = true;
    // Switching the audit on brings no value by itself; a stretch has to be drawn first.
    EXPECT_EQ(audit.MinFPS(), FPSAuditing::noValue);
    drawEvery(2);
    EXPECT_EQ(audit.MaxFPS(), 30);
    drawEvery(3);
    // Of the two stretches drawn with the audit on, only the one at 20 leaves an event.
    EXPECT_EQ(events().parametersOf("Average_FPS"), Texts{R"({"Average_Fps_Value":20})"});
}

}  // namespace
}  // namespace zestora
