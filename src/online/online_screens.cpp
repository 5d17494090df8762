/*
 * Gives services that outlive a scene a way to reach its screens without holding on to them. Each
 * call looks its screen up afresh and changes it only if it is there, so callers need no test of
 * their own.
 */
#include "online/online_screens.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/dummy_ad_controller.h"
#include "online/third_party_controller.h"
#include "online/video_ad_ai.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/loading_game.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/settings_panel.h"

namespace zestora::onlineScreens {
namespace {

// Takes a pointer to the member of `UIPopups` that is wanted. The root is tested first, so
// `uiPopups()` is not called without one; callers still test the result for null.
template <class Popup>
engine::Ref<Popup> find(engine::Ref<Popup> UIPopups::*popup) {
    return UIRoot::root ? uiPopups().*popup : nullptr;
}

}  // namespace

bool isLoadingScene() {
    return engine::sceneName() == LoadingGame::sceneName;
}

// The loading screen is reached through its own instance, since it is not looked up among the
// popups.
void setLoadingText(const std::string& text) {
    if (LoadingGame::instance) {
        LoadingGame::instance->loadingText->setText(text);
    }
}

void refreshSignInSwitch() {
    if (const auto settings = find(&UIPopups::settings)) {
        settings->setGPGUI();
    }
}

void showRestartNotice() {
    if (const auto settings = find(&UIPopups::settings)) {
        settings->signInPanel->setActive(true);
    }
}

void showNoConnection() {
    if (const auto info = find(&UIPopups::infopopup)) {
        info->showNotice(InfoText::NoInternet);
    }
}

// The result does not depend on the popup: offline it is false even when there is no screen to
// show the notice.
bool requireInternet() {
    const bool isOnline = ThirdPartyController::CheckInternetAvailibilty();
    if (!isOnline) {
        showNoConnection();
    }
    return isOnline;
}

void showSignInRefused() {
    if (const auto info = find(&UIPopups::infopopup)) {
        info->showNotice(InfoText::SignInFailed);
    }
}

void showTestAd() {
    if (const auto testAd = find(&UIPopups::dummyAdController)) {
        testAd->Show();
    }
}

void setVideoCoinLimit(int coins) {
    if (const auto offer = find(&UIPopups::VidAdAi)) {
        offer->iCoinLimit = coins;
    }
}

}  // namespace zestora::onlineScreens
