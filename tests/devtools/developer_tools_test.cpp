/*
 * Plays the whole game through scripts to check who gets the developer tools and what their
 * buttons do. The fixture writes a remote configuration that names this device or another, starts
 * the game up to the cuisine selection, and then presses buttons by their label. Results are read
 * from the live player record, from files in the data folder and from the analytics log. The
 * remote file has to exist before the script starts the game, and the device id it needs is known
 * only after preparation.
 */
#include "core/game/game_controller.h"
#include "devtools/cheat_manager.h"
#include "devtools/fps_display.h"
#include "devtools/log_viewer.h"
#include "drive/script.h"
#include "engine/base/frame_meter.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "formats/json.h"
#include "liveops/daily_challenge_controller.h"
#include "platform/notifications.h"
#include "support/event_log.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zestora {
namespace {

// Each test gets a fresh folder and playthrough; nothing is launched until the test calls one of
// the launch helpers.
class DeveloperTools : public ::testing::Test {
protected:
    // The argument is a format string: {} becomes this device's id, and literal braces are
    // doubled. For example {{"DeviceList":["{}"]}} turns into an object listing the id.
    void launchWith(std::string_view enableDebug) {
        // The address goes into the options before prepare() is called, and the file it names is
        // written afterwards.
        game.options.settings.push_back(R"({"remoteConfig":{"address":"file://)" + folder.file("remote.json") +
                                        R"("}})");
        const std::string& id = game.prepare().services.device.id;
        const std::string remote = fmt::format(fmt::runtime(enableDebug), id);
        // The value is pasted in as raw JSON, so a test can pass an object or, as in the garbage
        // case, a plain string.
        folder.write("remote.json", R"({"EnableDebug":)" + remote + "}");
        play(R"(prepare {"isStoryPlayed": true})"
             "\nuntil SelectCuisine\nwait 1");
    }

    void launchAsDeveloper() { launchWith(R"({{"EnableDebug":true,"DeviceList":["other","{}"]}})"); }

    void play(std::string_view script) { drive::Script(game).runText(script); }

    static bool isShown(const std::string& label) {
        return std::ranges::count(engine::gui::buttons(), label, &engine::gui::ShownButton::text) > 0;
    }

    // A missing label ends this helper but not the calling test, and it keeps the search below
    // from dereferencing the end of the list. The tap goes to the centre of the button's box.
    void press(const std::string& label) {
        ASSERT_TRUE(isShown(label)) << label;
        const engine::Box box = std::ranges::find(engine::gui::buttons(), label, &engine::gui::ShownButton::text)->box;
        game.tap((box.min + box.max) / 2.0f);
        game.wait(0.2f);
    }

    static PlayerData& player() { return *ckGameController::playerDaya; }

    // Declared before the playthrough, which takes its data folder from here, and therefore
    // destroyed after it.
    support::TemporaryFolder folder;
    drive::Playthrough game{{.dataFolder = folder.file("data")}};
};

class OtherDevices : public DeveloperTools, public ::testing::WithParamInterface<const char*> {};

TEST_P(OtherDevices, AreReportedButGetNoTools) {
    launchWith(GetParam());
    EXPECT_TRUE(engine::gui::buttons().empty());
    EXPECT_FALSE(engine::findComponent<CheatManager>(engine::Hidden::Include));
    EXPECT_FALSE(engine::findComponent<LogViewer>(engine::Hidden::Include));
    EXPECT_EQ(support::EventLog(folder.file("data/analytics.jsonl")).parametersOf("Device_info").size(), 1U);

    // A restart within the run meets the log viewer gone.
    engine::loadScene("Loading");
    // Waiting for the loading scene first keeps the next wait from being satisfied by the game
    // scene that was already running.
    ASSERT_TRUE(game.waitUntil([] { return engine::sceneName() == "Loading"; }, 1));
    ASSERT_TRUE(game.waitUntil([] { return engine::sceneName() == "Game"; }, 10));
    play("until SelectCuisine\nwait 1");
    EXPECT_FALSE(engine::findComponent<CheatManager>(engine::Hidden::Include));
    // The log file spans both starts, so the second report brings the count to two.
    EXPECT_EQ(support::EventLog(folder.file("data/analytics.jsonl")).parametersOf("Device_info").size(), 2U);
}

// The three ways to get no tools: a list with another id, this id with debugging switched off, and
// a value that is not an object.
INSTANTIATE_TEST_SUITE_P(DeveloperTools, OtherDevices,
                         ::testing::Values(R"({{"EnableDebug":true,"DeviceList":["not {}"]}})",
                                           R"({{"EnableDebug":false,"DeviceList":["{}"]}})", R"("garbage {}")"));

TEST_F(DeveloperTools, TheButtonsChangeThePurseAndTheRecord) {
    launchAsDeveloper();
    // The other buttons appear after Hack is pressed, which is why each test presses it first.
    EXPECT_FALSE(isShown("Win"));
    const int supplies = player()._supplies;
    for (const char* label :
         {"Hack", "+1000 Coins", "+100 Gems", "+100 Supply", "Unlock New South", "specialCuisine"}) {
        press(label);
    }
    const auto dumped = formats::fromJson<PlayerData>(folder.read("data/PlayerDATAT"));
    // The dump is checked instead of the live record: 1000 starting coins plus 1000, no gems plus
    // 100, and the supplies counted before plus 100.
    EXPECT_EQ(std::tuple(dumped._coins, dumped._gems, dumped._supplies, dumped.usingNewCuisine),
              std::tuple(2000, 100, supplies + 100, true));

    for (const char* label : {"0 Coins", "0 Gems", "reset Supply", "Win", "Loss", "Skip Story", "Log"}) {
        press(label);
    }
    EXPECT_EQ(std::tuple(player()._coins, player()._gems, player()._supplies), std::tuple(0, 0, 0));
    // Win and Loss were pressed with no level running, so the game must still be in the menu.
    EXPECT_EQ(ckGameController::controller->gameState, GameState::Menu);
    EXPECT_TRUE(isShown("Clear"));
}

TEST_F(DeveloperTools, JumpingTwiceCountsTheStarsOnce) {
    launchAsDeveloper();
    press("Hack");
    for (int jump = 0; jump < 2; ++jump) {
        press("LEVELJUMP");
        play("wait 1\ntap 602 242\ntap 850 307\ntap CheatManager/Jump");
    }
    // Sixty levels at three stars give 180 for each of the first two cuisines; counting the second
    // jump again would give 360.
    EXPECT_EQ(player().iCurrentStars, (std::vector{180, 180, 0, 0}));
    EXPECT_EQ(player().CuisinData.at(1).listLevelTutorialsFinished.size(), 60U);
    EXPECT_FALSE(player().CuisinData.at(2).isCuisineIntroduced);
}

TEST_F(DeveloperTools, WinAndLossEndTheRunningLevel) {
    play("progress north 3");
    launchAsDeveloper();
    play("tap SelectCuisine\nwait 2\ntap UICuisineScreen/NorthernDelight\nwait 3\ntap Level1");
    press("Hack");
    // Replay leads back to the same screen before the level, so both rounds begin with these
    // steps.
    const auto startLevel = [this] {
        play("until UIPreLevelSelection/Play\nwait 1\ntap UIPreLevelSelection/Play\nwait 6");
    };
    startLevel();
    press("Win");
    play("until Win/Replay\nwait 6\ntap Win/Replay");
    startLevel();
    press("Loss");
    game.wait(10);

    const auto ends = support::EventLog(folder.file("data/analytics.jsonl")).parametersOf("End_Level");
    ASSERT_EQ(ends.size(), 2U);
    // Only the start of each event is compared, which leaves its remaining parameters free to
    // change.
    EXPECT_TRUE(ends[0].starts_with(R"({"Level_Number":1,"Stars":2,)")) << ends[0];
    EXPECT_TRUE(ends[1].starts_with(R"({"Level_Number":1,"Stars":0,)")) << ends[1];
}

TEST_F(DeveloperTools, TheFrameRateDisplayFollowsTheDrawnFrames) {
    launchAsDeveloper();
    const auto display = engine::findComponent<FPSDisplayScript>();
    EXPECT_EQ(display->caption(), "0.0 ms - 0 fps ");
    // One drawn frame of 0.04 seconds reads as 40 ms, and 1 / 0.04 gives 25 frames per second.
    engine::frameMeter().count(0.04);
    game.wait(2);
    EXPECT_EQ(display->caption(), "40.0 ms - 25 fps ");
}

TEST_F(DeveloperTools, TheDailyButtonsDrawTasksResetTheCapsAndScheduleAReminder) {
    play("progress north 7");
    launchAsDeveloper();
    press("Hack");
    // A copy, because the button changes the list in place.
    const TaskList tasksBefore = ckDailyChallengeController::dailyData.currentList;
    ASSERT_EQ(tasksBefore.size(), 3U);
    press("Rest Task");
    // The old tasks move to the unavailable list, so the new draw has to differ from them.
    EXPECT_EQ(ckDailyChallengeController::dailyData.unavaliableList, tasksBefore);
    EXPECT_NE(ckDailyChallengeController::dailyData.currentList, tasksBefore);

    player().continueDailyCap = 3;
    press("LEVELJUMP");
    play("wait 1\ntap ResetCaps\nexpect continueDailyCap 0");

    const auto& pending = platform::services().notifications.pending();
    // The list above is a reference that grows with each reminder, so its size is stored as a
    // number here.
    const std::size_t before = pending.size();
    // The first tap comes while the seconds are still empty and must schedule nothing. The field
    // is then tapped so that the typed 90 goes into it, and the second tap adds the single
    // reminder.
    play("tap TestReminder\ntap CheatManager/Seconds");
    engine::input().type("90");
    play("wait 0.1\ntap TestReminder");
    ASSERT_EQ(pending.size(), before + 1);
    EXPECT_EQ(pending.back().title, "We miss you!");
}

}  // namespace
}  // namespace zestora
