// Every video that the menus offer, when the player is offline, when it fails and when it is cut short.

#include "economy/insufficient_coin.h"
#include "economy/market.h"

#include "level_menus_test.h"
#include "online/internet_checker.h"
#include "platform/services.h"
#include "ui/ingame/hud.h"
#include "ui/menus/popup_info.h"

namespace zestora {
namespace {

// Means that the info popup must stay closed; expectRefusal() checks for it before it uses a
// notice as an index into popUpDataList.
constexpr int noNotice = -1;

// One row of the table: how to bring an offer up, which button asks for its video, and the notice
// expected after each of three ways to earn nothing. By default an offer speaks up only when the
// player is offline.
struct VideoOffer {
    std::string name;
    std::string toOffer;  ///< from level select
    std::string button;
    int offlineNotice = InfoText::NoInternet;
    int failureNotice = noNotice;
    int cutShortNotice = noNotice;
    std::string reopen{};  ///< for an offer that closes when its video is asked for
};

// The trailing newlines here and in toAppliances let a row append more commands. tapFryer has none
// because it comes last wherever it is used.
const std::string toPreLevel = "tap PreviousDay\nwait 1\ntap Level3\nuntil UIPreLevelSelection/Play\nwait 1\n";
const std::string toAppliances = "tap UILevelSelect/Market\nwait 1\ntap ApplianceTab\n";
const std::string tapFryer = "tap ApplianceList/Fryer/UpgradeButton\nwait 1";

// Rows copy the strings above while the program starts, so the table must stay below them: objects
// in one file are initialised in order of definition.
const VideoOffer offers[] = {
    {"PowerUp", toPreLevel, "WatchForPowerUp", InfoText::NoInternet, InfoText::NoVideo},
    {"Balloon", "send UIRoot OpenBallonPannel", "WatchForBalloon"},
    {"SpecialOffer", "send UIRoot OpenSpecialOffer", "WatchForOffer"},
    {"Continue", toPreLevel + "tap UIPreLevelSelection/Play\nwait 8", "WatchToContinue"},
    {"Coins", toAppliances + tapFryer, "UIInsufficientCoin/WatchVideo"},
    {"Shortfall", toAppliances + tapFryer, "UIInsufficientCoin/WatchVideo", InfoText::NoInternet, InfoText::NoVideo,
     noNotice, tapFryer},
    {"VideoStep", toAppliances, "ApplianceList/Tandoor/VideoButton", noNotice, InfoText::UpgradeVideoFailed,
     InfoText::UpgradeVideoClosed},
    {"Gems", "send UIInsufficientGemsPopup ShowNewPopup", "UIInsufficientGemsPopup/WatchVideo"},
    {"Store", "tap GemGroup/Plus\nwait 1\ntap PackTab", "ckIAPData/WatchVideo", noNotice, InfoText::NoVideo},
    {"OutOfSupplies", toPreLevel + "send UIOutofSupplies OnShow", "UIOutofSupplies/WatchVideo", noNotice,
     InfoText::NoVideo},
};

class UnwatchedVideos : public LevelMenusTest, public ::testing::WithParamInterface<VideoOffer> {
protected:
    void SetUp() override {
        // Having no coins makes the Fryer upgrade unaffordable, which is what brings up
        // UIInsufficientCoin for two of the rows.
        play(R"(prepare {"_coins": 0, "CuisinData": [{"levels": [{}, {}, {"levelStars": 1}]}]})");
        openLevelSelect();
        uiRoot().specialOfferData.enableTimer = false;
        // Coins and Shortfall tap the same button; this flag is what sets them apart.
        uiPopups().inSufficientCoinPopup->coinShortageData.newUiEnable = offer().name != "Shortfall";
        // Gives the VideoStep row an upgrade that is paid for by video. The flag is set before
        // SetCuisineMarket() so that the market is set up from the changed data.
        uiRoot().market->GetApplianceForCuisine(EnumCusine::Northen)->front().upgrades.at(1).isVidAdUpgrade = true;
        uiRoot().market->SetCuisineMarket();
        play(offer().toOffer);
        if (offer().name == "Continue") {
            // Leaves next to nothing on the level's clock, so that the offer to continue comes
            // during the wait below.
            uiRoot().hud->ingameHud.time = 1;
        }
        play(fmt::format("until {}\nwait 1", offer().button));
    }

    /// The offer must still stand afterwards, as dimmed as it was.
    void expectRefusal(int notice, const std::string& then = {}) {
        const std::vector<int> before = belongings();
        const bool wasDimmed = shows("BackPanel");
        play(fmt::format("tap {}\n{}\nwait 5", offer().button, then));

        // Checks both ways: an expected notice must show, and an unexpected one must not.
        EXPECT_EQ(uiPopups().infopopup->isOpen(), notice != noNotice);
        if (notice != noNotice) {
            EXPECT_TRUE(shows(uiPopups().infopopup->popUpDataList.at(notice).Descriptaion));
            // The popup has to be out of the way before the next refusal taps the same offer.
            play("tap UIPopupInfo/OK\ngone UIPopupInfo/Root 1");
        }
        if (!shows(offer().button)) {
            play(offer().reopen);
        }
        EXPECT_EQ(belongings(), before);
        EXPECT_EQ(shows("BackPanel"), wasDimmed);
        // A gift still waiting to be opened would be a reward that belongings() may not show yet.
        EXPECT_FALSE(shows("OpenGift"));
    }

    void goOffline(bool offline) {
        platform::services().settings.network.offline = offline;
        // The flag stands still with the game while the continue offer shows.
        playthrough.waitUntil([&] { return InternetChecker::isInternetAvailable != offline; }, 20);
    }

    // What a video may pay, copied into one list so that a single comparison tells whether
    // anything changed.
    static std::vector<int> belongings() {
        return {player()._coins,
                player()._gems,
                player()._supplies,
                player().fastTamsiIndex,
                player().continueDailyCap,
                UIMarket::GetCurrentApplianceUpgradeLevel(1),
                UIMarket::GetCurrentApplianceUpgradeLevel(3)};
    }

    static const VideoOffer& offer() { return GetParam(); }
};

// The three refusals and the reward use the same offer in turn, so a refusal that used it up would
// make a later part fail.
TEST_P(UnwatchedVideos, PayNothingAndLeaveTheOfferStanding) {
    goOffline(true);
    expectRefusal(offer().offlineNotice);
    goOffline(false);

    platform::services().settings.ads.behaviour = platform::Behaviour::Fail;
    expectRefusal(offer().failureNotice);
    platform::services().settings.ads.behaviour = platform::Behaviour::Normal;

    expectRefusal(offer().cutShortNotice, "until CloseVideo\ntap CloseVideo");

    // A tap in the moment between the video's end and its reward starts no second one.
    const std::vector<int> before = belongings();
    // The place is noted while the button is up, since the second tap goes there without looking
    // for the button again.
    const engine::Vec2 button = drive::placeToTap(offer().button);
    playthrough.tap(button);
    play("until VideoCard/Root\ngone VideoCard/Root");
    if (offer().reopen.empty()) {
        playthrough.tap(button);
    }
    // A second video started by the extra tap would still have its card up at this check.
    play("wait 2.5\ngone VideoCard/Root 0");
    if (shows("OpenGift")) {
        play("tap OpenGift\ngone GiftReveal/Root");
    }
    // Offers pay in different things, so a change in any one entry is enough.
    EXPECT_NE(belongings(), before);
}

INSTANTIATE_TEST_SUITE_P(Menus, UnwatchedVideos, ::testing::ValuesIn(offers),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace zestora
