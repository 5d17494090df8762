/*
 * Plays a new player's first sessions by script, from the story to the next day's reward, and then
 * reads the event files the game wrote to its data folder. In the first test three scripts run one
 * after the other on the same playthrough and folder, each ending with quit, so progress and
 * events carry over from one to the next. The second test needs only the story and measures the
 * loading time around it.
 */
#include "drive/script.h"
#include "support/event_log.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Texts = std::vector<std::string>;

// Waits until the video card has gone before it quits, so that the completed video and its coins
// are in the log.
constexpr const char* firstLevelAndVideo = R"(
until Skip
tap Skip
until Namaste!
wait 1
tap SelectCuisine
until "We start in the North"
wait 1
tap UICuisineScreen/NorthernDelight
play
until Win/Double
wait 6
tap Win/Double
until VideoCard/Root 2
gone VideoCard/Root 6
wait 5
quit
)";

/// The same player, some levels later.
constexpr const char* upgrade = R"(
progress north 3
until SelectCuisine
wait 1
tap SelectCuisine
wait 2
tap UICuisineScreen/NorthernDelight
wait 3
tap UILevelSelect/Market
wait 2
tap RecommendedList/Tandoor/UpgradeButton
wait 3
quit
)";

// The clock moves on by 24 * 60 * 60 = 86400 seconds, one whole day, which brings up the daily
// reward.
constexpr const char* nextDaysReward = R"(
clock +86400
until "Pick any one"
tap Card1/Pick
quit
)";

TEST(FirstDay, LeavesItsEventsInOrder) {
    // Declared before the game so that it is destroyed after it; the game writes into this folder.
    const support::TemporaryFolder folder;
    drive::Playthrough game({.dataFolder = folder.path()});
    for (const char* script : {firstLevelAndVideo, upgrade, nextDaysReward}) {
        drive::Script(game).runText(script);
    }

    const support::EventLog events(folder.file("analytics.jsonl"));
    // COINS_SOURCED is listed twice, first after the level's end and again after the video. The
    // second Game_Launch belongs to the second script.
    EXPECT_TRUE(events.hasInOrder({"Player_Lifetime",
                                   "Story_Start",
                                   "Story_Skipped",
                                   "Loading_Time",
                                   "Game_Launch",
                                   "Device_info",
                                   "Level1_Tutorial_start",
                                   "Start_Level",
                                   "Level1_Tutorial_Served",
                                   "Completed_Level_1",
                                   "End_Level",
                                   "COINS_SOURCED",
                                   "Online_Video_Ad_Requested",
                                   "Online_Video_Ad_Shown",
                                   "Online_Video_Ad_Completed",
                                   "COINS_SOURCED",
                                   "Game_Launch",
                                   "Station_Upgrade",
                                   "COINS_SINKED",
                                   "On_In_Game_Upgrades_Made",
                                   "Daily_Reward"}))
        << folder.read("analytics.jsonl");
    EXPECT_EQ(events.parametersOf("Player_Lifetime").at(0), R"({"ActiveDay":1,"DaysFromInstall":1})");
    // The second launch must call itself session 2, so the count has to survive the quit.
    EXPECT_TRUE(events.parametersOf("Game_Launch").at(1).ends_with(R"("Session_Number":2})"));
    EXPECT_TRUE(events.parametersOf("End_Level").at(0).starts_with(R"({"Level_Number":1,"Stars":)"));
    EXPECT_EQ(events.parametersOf("Online_Video_Ad_Shown"),
              Texts{R"({"Screen_Name":"Result_Screen","Cuisine_Number":0,"Level_Number":1})"});
    // A video watched to its end counts as completed and must not be reported as closed as well.
    EXPECT_EQ(events.parametersOf("Online_Video_Ad_Closed"), Texts{});
    const std::string claim = events.parametersOf("Daily_Reward").at(0);
    // Only the two ends of the claim are compared, which leaves the name of the reward open.
    EXPECT_TRUE(claim.starts_with(R"({"Level_Number":1,"Daily_Reward_Name":")")) << claim;
    EXPECT_TRUE(claim.ends_with(R"("Mini_Game_Click":"False","MiniGame_x_Reward":""})")) << claim;

    EXPECT_TRUE(support::EventLog(folder.file("app-events.jsonl"))
                    .hasInOrder({"Level1_Tutorial_start", "Completed_Level_1", "Online_Video_Ad_Requested",
                                 "Online_Video_Ad_Shown", "Online_Video_Ad_Completed"}));
}

TEST(FirstDay, CountsTheWholeLoadingTime) {
    const support::TemporaryFolder folder;
    drive::Playthrough game({.dataFolder = folder.path()});
    // The story keeps the loading scene open for as long as the player watches it.
    drive::Script(game).runText("until Skip\nclock +75\ntap Skip\nuntil Namaste!");

    const auto loads = support::EventLog(folder.file("analytics.jsonl")).parametersOf("Loading_Time");
    ASSERT_EQ(loads.size(), 1U);
    // The number is taken from behind the first colon, and stoi stops at the first character that
    // is not a digit.
    const int seconds = std::stoi(loads[0].substr(loads[0].find(':') + 1));
    // The clock jumped by 75 seconds during the story, so less than that would mean the story was
    // left out. The upper bound leaves 15 seconds for the rest.
    EXPECT_GE(seconds, 75) << loads[0];
    EXPECT_LT(seconds, 90) << loads[0];
}

}  // namespace
