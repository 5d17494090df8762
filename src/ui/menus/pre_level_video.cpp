/*
 * Runs the first power-up slot's video from the press to the reward. A request hands three
 * callbacks to the ad controller: completion grants and saves the power-up, closing waits before
 * it reports an unfinished video, and failure shows a notice and gives the buttons back. They
 * share isAdShownSuccesfull, which is cleared when a request goes out, set on completion and read
 * by the delayed report.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {
namespace {

constexpr const char* screenName = "Pre_Level_Screen";

/// A watched video is closed first and rewarded half a second later.
constexpr float closedReportDelay = 1;

}  // namespace

void UIPreLevelSelect::OnVideoAdRequested() {
    playTap();
    // A pending start is about to spend the picked power-up, so no video may come in between.
    if (isInvoking(&UIPreLevelSelect::OnPrelevelSelectPlayButton)) {
        return;
    }
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // Cleared before the call, so that the callbacks judge this video and not the one before it.
    isAdShowAndroidPrelevelSelect = false;
    isAdShownSuccesfull = false;
    buyPowerUpButton->interactable = false;
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Pre_Level_Screen, whileAlive([this] { onVideoClosed(); }),
                                                  whileAlive([this] { onVideoCompleted(); }),
                                                  whileAlive([this] { onVideoFailed(); }));
}

void UIPreLevelSelect::onVideoCompleted() {
    isAdShownSuccesfull = true;
    SuccessVideoAdPlay();
    uiPopups().ActiveLoadingBar(false);
    analytics().reportVideoWatched(screenName, {.powerUps = 1});
}

void UIPreLevelSelect::onVideoClosed() {
    uiPopups().ActiveLoadingBar(false);
    hideBuyPowerUpButton();
    // Closed at 0 s and completed at 0.5 s, a watched video has set the flag by the time it is
    // read at 1 s. Read at once, it would count as unfinished.
    after(closedReportDelay, [this] {
        if (!isAdShownSuccesfull) {
            analytics().reportVideoClosed(screenName);
        }
    });
}

void UIPreLevelSelect::onVideoFailed() {
    HideLoadingBar();
    buyPowerUpButton->interactable = true;
    analytics().reportVideoFailed(screenName);
}

// The festival's offer is earned directly, while elsewhere the power-up goes through the stock.
// The watch is counted in both cases.
void UIPreLevelSelect::SuccessVideoAdPlay() {
    ++ckGameController::CuisineInfo().adsWatchedForPowerups;
    if (ckGameController::CurrentCusine() == EnumCusine::SpecialEventCuisine) {
        earnFirstOffer();
        analytics().PowerUpSourced(1, powerBlock.txname->text(), "PRELEVELSELECT");
    } else {
        VideoRewardPowerup(0);
    }
    // What the video has earned is kept before the player can leave the screen.
    DataLoaderController::instance().Save();
}

// After a trip to the background only the loading bar goes; otherwise the player is also told that
// no video came.
void UIPreLevelSelect::enableWatchAdButton() {
    if (isAdShowAndroidPrelevelSelect) {
        uiPopups().ActiveLoadingBar(false);
    } else {
        HideLoadingBar();
    }
}

void UIPreLevelSelect::HideLoadingBar() {
    uiPopups().ActiveLoadingBar(false);
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
    videoAdsButton->object().setActive(true);
}

}  // namespace zestora
