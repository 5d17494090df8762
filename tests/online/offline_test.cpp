/*
 * Taps the video offers of the menus and of a level while the network is off. The fixture makes
 * the player poor, so that spending coins or gems leads to the shortage popups with their own
 * videos. The tests steer to an offer, let expectRefusal tap it, and then leave the screen to
 * prove that it still works.
 */
#include "../ui/level_menus_test.h"
#include "platform/services.h"
#include "ui/ingame/hud.h"

namespace zestora {
namespace {

/// Each offer of a video, with the network gone: it says so, pays nothing, and the game goes on.
class Offline : public LevelMenusTest {
protected:
    Offline() {
        play(R"(settings {"network": {"offline": true}}
                prepare {"_coins": 10, "_gems": 0, "CuisinData": [{"isDailyChallengeTutorialFinished": true}]})");
        openLevelSelect();
    }

    // The tuple copies the balances and the count of watched videos, so it can be compared after
    // the tap. Waiting until the popup is gone keeps it from covering the next button.
    void expectRefusal(const std::string& button) {
        const auto before = std::tuple(player()._coins, player()._gems, player().totalRVadsWatched);
        play("tap " + button + "\nuntil \"No Internet\" 1\nwait 1\ntap UIPopupInfo/OK\ngone UIPopupInfo/Root 1");
        EXPECT_EQ(std::tuple(player()._coins, player()._gems, player().totalRVadsWatched), before) << button;
    }
};

TEST_F(Offline, TheBalloonAndTheSpecialOffer) {
    // The count is set before the menu is shown again, so that the balloon is there to tap.
    uiRoot().levelsPlayedSessionBallon = 5;
    play("send UILevelSelect ShowRootReverse\nwait 1\ntap Controls/Balloon\nwait 1");
    expectRefusal("WatchForBalloon");
    play("tap LetItGo\nuntil Level19 2");

    play("send UIRoot OpenSpecialOffer\nwait 1");
    expectRefusal("WatchForOffer");
    // The special offer goes away by itself after the refusal, whereas the balloon waits for
    // LetItGo.
    play("gone SpecialOffer/Root 5\nuntil Level19 2");
}

TEST_F(Offline, TheCoinShortage) {
    play("tap UILevelSelect/Market\nwait 2");
    play("tap ApplianceTab\nwait 1\ntap ApplianceList/Tandoor/UpgradeButton\nwait 1");
    expectRefusal("UIInsufficientCoin/WatchVideo");
    play("tap UIInsufficientCoin/Close\nwait 1\ntap UIMarket/Close\nuntil Level19 2");
}

TEST_F(Offline, ThePowerUpTheContinueAndTheDoubling) {
    openLevelTen();
    expectRefusal("WatchForPowerUp");
    play("tap UIPreLevelSelection/Play\nwait 20");
    // Leaves one second on the clock, so the level runs out of time and offers to continue.
    uiRoot().hud->ingameHud.time = 1;
    play("until WatchToContinue 3\nwait 0.5");
    expectRefusal("WatchToContinue");
    play("tap ContinueOffer/Close\nuntil Lose/Next\nwait 1\ntap Lose/Next\nuntil UILevelSelect/Market\nwait 1");

    play("tap PreviousDay\nwait 1\ntap Level5");
    include("start_level");
    play("play\nuntil Win/Double\nwait 8");
    expectRefusal("Win/Double");
    play("tap Win/Next\nuntil UIMarket/Root 2");
}

TEST_F(Offline, TheChallengesRerollAndGemVideos) {
    play("tap Challenges\nwait 1\ntap Slot1/Reroll\nwait 1");
    expectRefusal("RerollForVideo");
    play("tap RerollForGems\nwait 1");
    expectRefusal("UIInsufficientGemsPopup/WatchVideo");
    play("tap UIInsufficientGemsPopup/Close\nwait 1");
    expectRefusal("GemsForVideo");
    // Neither the refused video nor the try without gems has used up a reroll.
    play("expect totalReRoll 3");
}

}  // namespace
}  // namespace zestora
