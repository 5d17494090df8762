/*
 * Starts the game under different conditions and measures how it gets to the home screen: on later
 * runs, with silent or failing services, offline, and through the opening story. Tests that call
 * prepareReturningPlayer go straight home, while the others meet the story first. Quitting or
 * killing the game in a script lets the next command start a new run on what was saved.
 */
#include "engine/audio/music_source.h"
#include "support/menus_test.h"
#include "ui/menus/loading_game.h"

#include <algorithm>

namespace zestora {
namespace {

using Launch = support::MenusTest;

TEST_F(Launch, HomeIsUsableWithinFourSecondsOnALaterRun) {
    // The first of these still tries to sign in; the second has learnt not to.
    prepareReturningPlayer();
    for (int run = 0; run < 2; ++run) {
        play("until SelectCuisine");
        EXPECT_LE(engine::realTime(), 4);
        play("tap SelectCuisine\nuntil NorthernDelight 1");
        EXPECT_EQ(platform::services().preferences.getInt(LoadingGame::giveSignInKey), -1);
        play("quit");
    }
}

TEST_F(Launch, TheWatchdogOpensTheGateWhenEveryServiceStaysSilent) {
    prepareReturningPlayer();
    // These settings go in before the first play call, so the services are already silent when the
    // game starts.
    playthrough.options.settings = {R"({"remoteConfig": {"behaviour": "Silent"}, "fileStore": {"behaviour": "Silent"},
        "cloud": {"behaviour": "Silent"}, "ads": {"behaviour": "Silent"}, "analytics": {"behaviour": "Silent"}})"};
    // The two waits bracket the moment the gate opens: still loading at 39.9 seconds, in the game
    // by 40.5.
    play("wait 39.9");
    EXPECT_EQ(engine::sceneName(), "Loading");
    play("wait 0.6");
    EXPECT_EQ(engine::sceneName(), "Game");
    play("until SelectCuisine 2\ntap Continue\nuntil Level1 3");
}

TEST_F(Launch, OpensOfflineAndWithFailingServices) {
    prepareReturningPlayer(R"({"isLogedInGPS": true})");
    // Being offline must also clear the signed-in flag that the saved data began with.
    play(R"(settings {"network": {"offline": true}}
            until SelectCuisine 4
            expect isLogedInGPS false
            quit
            settings {"network": {"offline": false}, "remoteConfig": {"behaviour": "Fail"}, "cloud": {"behaviour": "Fail"}}
            until SelectCuisine 5)");
}

TEST_F(Launch, TheStoryEndsByItselfWithinHalfAMinute) {
    // Nobody taps Skip here, yet Story_Skipped is logged when the story ends by itself, and it
    // must be logged just once.
    play("until Skip 3\nuntil \"Kitchen was open\" 25\ngone Skip 6\nuntil SelectCuisine 2");
    EXPECT_TRUE(events().hasInOrder({"Story_Start", "Story_Skipped", "Story_Complete", "ProgressBar_Screen"}));
    EXPECT_EQ(std::ranges::count(events().names(), "Story_Skipped"), 1);
    EXPECT_EQ(UIRoot::globalAudio().clip(), uiRoot().uiAudio.menuAudioClip);
}

TEST_F(Launch, ASkippedStoryIsSavedAtOnceAndNeverPlaysAgain) {
    // Story_Complete has not been logged when the game is killed, so the save has to happen at the
    // tap and not at the story's end.
    play("until Skip 3\ntap Skip");
    EXPECT_EQ(std::ranges::count(events().names(), "Story_Complete"), 0);
    play("kill\nuntil SelectCuisine 4");
}

}  // namespace
}  // namespace zestora
