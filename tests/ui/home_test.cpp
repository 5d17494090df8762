/*
 * Tests the home screen and its settings: the sound switch, the Continue button, the daily gift,
 * the sign-in badge, the links, the cross promotion and sharing. Calls that would leave the game,
 * such as opening an address or copying text, are replaced by functions that record their
 * argument. What the buttons show depends on the saved record and on remote values, so tests set
 * those first and refresh the menus where needed.
 */
#include "core/config/remote_store.h"
#include "core/ports/menus.h"
#include "engine/ui/button.h"
#include "formats/files.h"
#include "support/ear.h"
#include "support/menus_test.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/settings_panel.h"

namespace zestora {
namespace {

class Home : public support::MenusTest {
protected:
    // Records addresses in the order they are requested instead of opening them.
    void watchLinks() {
        platform::services().links.openAddress = [this](const std::string& address) { opened.push_back(address); };
    }

    std::vector<std::string> opened;
};

TEST_F(Home, TheSoundSwitchClicksOnTheWayOffButNotOnTheWayOn) {
    reachHome();
    const std::string tap(uiRoot().uiAudio.playButtonTap.name());
    const auto ear = std::make_shared<support::Ear>();
    // Installed once the home screen is up, so only sounds from here on are counted.
    engine::setAudioDevice(ear);
    uiPopups().settings->OnSFXClick();
    // The click that turns the sound off is still heard. The one that turns it back on is not, so
    // the count below stays at 1.
    EXPECT_EQ(ear->audible(tap), 1);
    play("wait 1");
    uiPopups().settings->OnSFXClick();
    EXPECT_EQ(ear->audible(tap), 1);
    EXPECT_FALSE(ckGameController::playerDaya->isSFXDisabled);
}

TEST_F(Home, ContinueWaitsForTheThirdNorthernLevel) {
    for (const int level : {2, 3}) {
        reachHome(fmt::format(R"({{"CuisinData": [{{"currentLevel": {}}}]}})", level));
        // The same check covers both rounds: the button must be disabled at 2 and enabled at 3.
        EXPECT_EQ(UIHomeScreen::instance->continueButton->interactable, level == 3);
        play("quit");
    }
}

TEST_F(Home, ContinueOpensTheHighestIntroducedCuisine) {
    // Levels are stored from 0, so a currentLevel of 4 reads "Lvl 5". The third cuisine is the
    // highest one introduced, and its 7 stars are the ones shown.
    reachHome(R"({"iCurrentStars": [42, 9, 7, 0],
        "CuisinData": [{}, {"isCuisineIntroduced": true}, {"isCuisineIntroduced": true, "currentLevel": 4}]})");
    play("until \"Coastal Delight | Lvl 5\" 0\nuntil \"7/288\" 0\ntap Continue\nwait 1");
    EXPECT_EQ(ckGameController::CurrentCusine(), EnumCusine::Coastal);
}

TEST_F(Home, TheDailyGiftButtonShowsTheWaitWhenTheSavedReadyFlagIsStale) {
    reachHome();
    play("wait 2\nclock +172800");
    // Forces the flag on by hand. The button must still lead to the waiting panel instead of
    // relying on it.
    player().isDailyRewardReady = true;
    ckGameController::controller->isGPGSRewardAvailable = true;
    play("tap UIHomeScreen/DailyReward\nuntil Waiting/Close 1\nwait 0.5\ntap Waiting/Close\nuntil SelectCuisine 2");
}

TEST_F(Home, TheSignInBadgeShowsTheRemoteRewardUntilItIsEarned) {
    reachHome();
    ckFireCompleteTask& remote = *ckFireCompleteTask::instance;
    remote.isGPGSIncentiviseOn = true;
    remote.GPGSIncentiviseType = "gems";
    remote.GPGSIncentiviseValue = 25;
    // The badge is brought up to date by this call, so it follows each change of the values.
    ports::menus().refreshSignInOffer();
    play("until \"+25\" 0");

    player().isRewardedOnLoggedInGPS = true;
    ports::menus().refreshSignInOffer();
    play("gone UIHomeScreen/SignIn 0");
}

TEST_F(Home, OnlyLinksWithAnAddressHaveAButton) {
    // Only two links get an address, so the button for the store page must be absent.
    play(
        R"(settings {"links": {"makerGamesPage": "https://games.test/", "makerVideoChannel": "https://films.test/"}})");
    reachHome();
    watchLinks();
    play("tap MoreGames\ntap UIHomeScreen/Settings\nwait 0.5\ngone StorePage 0\ntap MakerVideoChannel\nwait 0.3");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.test/", "https://films.test/"}));
}

TEST_F(Home, TheCrossPromotionOpensWebAddressesOnly) {
    reachHome();
    watchLinks();
    // Bytes that are not an image must not produce a button.
    ports::menus().showCrossPromoPicture("not a picture");
    play("gone CrossPromo 0");
    ports::menus().showCrossPromoPicture(engine::Sprite::named("menu/app_icon").toPng());
    for (const char* address : {"file:///bin/sh", "mailto:a@b.test", "; reboot", "https://store.test/game"}) {
        // The address changes between taps on the same picture, so it has to be read at the moment
        // of the tap. Of the four, only the https one may be opened.
        ckFireCompleteTask::instance->CrossPromoFromRemote = fmt::format(R"({{"crossPromoStoreURL": "{}"}})", address);
        play("tap CrossPromo");
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/game"});
}

TEST_F(Home, SharingSavesThePictureAndCopiesTheInvitation) {
    play(R"(settings {"links": {"storePage": "https://store.test/zestora"}})");
    reachHome();
    std::vector<std::string> copied;
    platform::services().links.copyText = [&copied](const std::string& text) { copied.push_back(text); };
    // The handler is called a second time right after the tap, yet the invitation must be copied
    // once.
    play("tap Share\nsend UIHomeScreen ShareBtnPress\nwait 0.5\ntap UIPopupInfo/OK\nuntil SelectCuisine 1");
    EXPECT_EQ(copied,
              std::vector<std::string>{"Hey Vezozuraza, join me in playing Zestora! https://store.test/zestora"});
    EXPECT_TRUE(formats::fileExists(platform::services().dataFolder.file("shared img.png")));
}

}  // namespace
}  // namespace zestora
