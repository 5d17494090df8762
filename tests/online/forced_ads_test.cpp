#include "platform/services.h"
#include "support/event_log.h"
#include "support/level_test.h"

namespace zestora {
namespace {

/// Interstitials are switched on, for a player who is far enough to get one after a loss too.
class ForcedAds : public support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        play(R"(settings {"ads": {"interstitials": true}}
                prepare {"cuisine1MaxCompletedLevel": 5})");
    }

    /// Closes the ad that the last step brought, and makes sure that it brought only one.
    void closeOneAd() {
        play("until VideoCard/Root 5\ntap CloseVideo\ngone VideoCard/Root 1");
        const support::EventLog events(platform::services().dataFolder.file("analytics.jsonl"));
        EXPECT_EQ(events.parametersOf("Online_Forced_Ad_Viewed").size(), ++adsClosed);
    }

    std::size_t adsClosed = 0;
};

TEST_F(ForcedAds, ComeAtTheStartAndWithTheExitQuestion) {
    closeOneAd();
    play("until SelectCuisine\nwait 1\nback");
    closeOneAd();
    play("tap Stay\nuntil SelectCuisine 2");
}

TEST_F(ForcedAds, ComeWithThePauseAndTheQuit) {
    closeOneAd();
    openLevel();
    startLevel();
    play("tap LevelHud/Pause");
    closeOneAd();
    play("until QuitLevel 2\nwait 1\ntap QuitLevel\nwait 1\ntap UIPopupsWarning/Yes");
    closeOneAd();
    play("until UICuisineScreen/NorthernDelight 5");
}

TEST_F(ForcedAds, ComeBeforeTheResultAndAfterALossOrAWin) {
    closeOneAd();
    openLevel();
    startLevel();
    endLevelWith(0);
    closeOneAd();
    play("until Lose/Next\nwait 1\ntap Lose/Next");
    closeOneAd();

    play("until Level1\nwait 1\ntap Level1");
    startLevel();
    endLevelWith(1);
    closeOneAd();
    play("until Win/Next\nwait 3\ntap Win/Next");
    closeOneAd();
    play("until UIMarket/Close 2");
}

}  // namespace
}  // namespace zestora
