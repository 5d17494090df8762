/*
 * Offers gems for watching a video. A press passes two checks, clears the flags of the previous
 * video, hides the button and hands over three callbacks. Completion pays the reward and sets a
 * flag; closing looks at that flag a second later to decide whether to report an unwatched video.
 * Each of the three outcomes goes through `SetHUDGemAdsButton` to bring the button back.
 */
#include "analytics/analytics_manager.h"
#include "core/config/remote_data_controller.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "liveops/daily_reward_manager.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/settings_panel.h"

#include <algorithm>

namespace zestora {

namespace {

constexpr std::string_view screenName = "WorldMapHud_Screen";

/// The reward is announced after the video has closed, so a close is only judged this much later.
constexpr float closeReportSeconds = 1;

bool isVideoBarred() {
    const auto barriers = {uiPopups().infopopup->root, uiRoot().tutorial->root, UIResultScreen::inUse().root,
                           uiPopups().settings->root};
    // A root counts only if its parents are active too; one such screen bars the video.
    return std::ranges::any_of(barriers, [](const auto& barrier) { return barrier->isActiveInHierarchy(); });
}

}  // namespace

void UIHUD::SetHUDGemAdsButton() {
    // At the launch the home screen shows again under an open daily reward.
    worldHud.gemVideoRoot->setActive(!isShown(uiRoot().dailyRewardManager));
}

void UIHUD::OnGemNetworkButton() {
    if (isVideoBarred()) {
        return;
    }
    // Asked after the barriers, so a barred press never gets as far as the connection check.
    if (!onlineScreens::requireInternet()) {
        return;
    }
    isAdShowAndroid = false;
    // Must be cleared for each request. A true left from an earlier video would keep
    // `FireAnalytics` from reporting that this one was closed early.
    adShownSuccessfull = false;
    // Hidden during the request, so a second press cannot start another one.
    worldHud.gemVideoRoot->setActive(false);
    ThirdPartyController::Instance()->ShowVideoAd(
        PointName::WorldMapHud_Screen, whileAlive([this] { RewardedVideoClosed(); }),
        whileAlive([this] { RewardedVideoCompleted(); }), whileAlive([this] { RewardedVideoFailed(); }));
}

void UIHUD::RewardedVideoCompleted() {
    adShownSuccessfull = true;
    int gems = ckRemoteDataController::instance->videoAdGemReward;
    // A configured reward of 0 or less is logged and replaced by 1, so a watched video pays at
    // least one gem.
    if (gems <= 0) {
        engine::log("Remote Config : VideoAD gem button Error");
        gems = 1;
    }
    ckGameController::UpdateCurrencyAndUI(0, gems, 0);
    analytics().reportVideoWatched(screenName, {.gems = gems});
    SetHUDGemAdsButton();
}

void UIHUD::RewardedVideoClosed() {
    SetHUDGemAdsButton();
    // If the video closes at 0 s and completion arrives at 0.3 s, the flag is true when it is read
    // at 1 s, and no early close is reported.
    invoke(&UIHUD::FireAnalytics, closeReportSeconds);
}

void UIHUD::FireAnalytics() {
    if (!adShownSuccessfull) {
        analytics().reportVideoClosed(screenName);
    }
}

void UIHUD::RewardedVideoFailed() {
    SetHUDGemAdsButton();
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
    analytics().reportVideoFailed(screenName);
}

void UIHUD::enablegemWatchAdButton() {
    // When the flag is set only the loading bar goes; otherwise the player is also told that there
    // is no video, and the button is restored.
    if (isAdShowAndroid) {
        uiPopups().ActiveLoadingBar(false);
    } else {
        HideLoadingBar();
    }
}

void UIHUD::HideLoadingBar() {
    uiPopups().ActiveLoadingBar(false);
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
    SetHUDGemAdsButton();
}

}  // namespace zestora
