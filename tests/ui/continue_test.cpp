/*
 * Tests the offer to play on after a level's time has run out. Each test cuts the clock short,
 * then plays the offer through script commands and checks the game state, the time scale and what
 * was recorded. Remote settings have to be in place before the level is opened.
 */
#include "formats/files.h"
#include "platform/services.h"
#include "support/event_log.h"
#include "support/level_test.h"
#include "support/temporary_folder.h"

namespace zestora {
namespace {

/// The in-level HUD's side of the offer to play on.
class Continuing : public support::LevelTest {
protected:
    void runOutOfTime() {
        openLevel();
        startLevel();
        // Leaves 0.2 seconds on the clock, so the second that follows runs it out.
        hud().ingameHud.time = 0.2f;
        playthrough.wait(1);
    }
};

TEST_F(Continuing, OnlyAWatchedVideoAddsTime) {
    runOutOfTime();
    // Closing the video early brings the offer back, with the game still paused.
    play("tap WatchToContinue\nuntil CloseVideo\ntap CloseVideo\nwait 2\nuntil WatchToContinue 0");
    EXPECT_EQ(state(), GameState::Pause);
    EXPECT_EQ(engine::timeScale(), 0);

    play("tap WatchToContinue\nuntil VideoCard/Root\nback\ngone ContinueOffer/Root\nwait 2");
    // Two seconds have been played since the offer went. If continueSec were 30, the clock should
    // show 28.5, give or take 0.1.
    EXPECT_NEAR(hud().ingameHud.time, static_cast<float>(uiRoot().continueSec) + 0.5f - 2, 0.1f);
    EXPECT_TRUE(hud().ingameHud.rushHourEffect->isActiveSelf());
    const support::EventLog events(platform::services().dataFolder.file("analytics.jsonl"));
    EXPECT_EQ(events.parametersOf("Level_Fail_Continue").size(), 1);

    play("back\nuntil Resume 1\nwait 1\ntap Resume\nuntil Lose/Next\nexpect continueDailyCap 1");
}

TEST_F(Continuing, TheOfflineNoticeGoesAlthoughTimeStandsStill) {
    play(R"(settings {"network": {"offline": true}})");
    runOutOfTime();
    play("tap WatchToContinue\nwait 1\ntap UIPopupInfo/OK\ngone UIPopupInfo/Root 1\nuntil WatchToContinue 0");
    EXPECT_EQ(engine::timeScale(), 0);
}

TEST_F(Continuing, RemoteRecordsThatDoNotParseSwitchTheOffersOff) {
    const support::TemporaryFolder folder;
    // The file itself is valid JSON. It is the strings inside it that hold no usable records.
    formats::replaceFile(folder.file("remote.json"),
                         R"({"LevelFail_Continue_Data": "{", "BalloonRewardData": "[1]", "SpecialOfferData": "?"})");
    play(fmt::format(R"(settings {{"remoteConfig": {{"address": "file://{}"}}}})", folder.file("remote.json")));
    runOutOfTime();
    // With no offer to make, the level ends at once instead of pausing.
    EXPECT_EQ(state(), GameState::End);

    play("wait 1.5\ntap Lose/Next\nwait 2\ngone Controls/Balloon 0");
    EXPECT_FALSE(uiRoot().CheckSpecialOffer());
    play("kill\nuntil SelectCuisine\nexpect CuisinData.0.levels.0.timesLevelPlayed 1");
}

}  // namespace
}  // namespace zestora
