/*
 * Handles the account side of the settings: signing in and out, the reward badge on the sign-in
 * button, and erasing all progress. Signing in takes two steps half a second apart, and
 * isCheckingForSingnIn keeps a second press out between them. A confirmed cloud copy and a reset
 * both end in RestartGame, which loads the loading scene after a short delay.
 */
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenge_controller.h"
#include "online/gps_controller.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/loading_game.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/sign_in_badge.h"
#include "ui/menus/toggle.h"

namespace zestora {

namespace {

void saveEverything() {
    ckDailyChallengeController::Save();
    DataLoaderController::instance().Save();
}

// Replaces the whole player record, so no reference into the old one may be kept across this call.
void startNewRecord() {
    ckGameController::playerDaya = std::make_shared<PlayerData>();
    ckGameController::playerDaya->Init();
    ckGameController::SetCurrentCusine(EnumCusine::Northen);
    ckDailyChallengeController::instace->dropTasks();
}

}  // namespace

void UISettingsPanel::GpsAndroid() {
    if (isCheckingForSingnIn || !onlineScreens::requireInternet()) {
        return;
    }
    if (ckGpsController::CheckUserLoggedIn()) {
        signOutPanel->setActive(true);
        return;
    }
    constexpr float serviceStartSeconds = 0.5f;
    ckGameController::controller->isSettingGPGLogin = true;
    ckGpsController::StartGPSController();
    // The service has just been started, so the sign-in itself is asked for half a second later.
    invoke(&UISettingsPanel::CheckUserAlreadyLogin, serviceStartSeconds);
    isCheckingForSingnIn = true;
}

void UISettingsPanel::CheckUserAlreadyLogin() {
    ckGpsController::instance().AuthenticateUserForGPS(ckGpsController::SignIn::ByPlayer);
    isCheckingForSingnIn = false;
}

// The switch takes true for off, like the sound switches. Either a login noted in the record or a
// live one is enough to show it as on.
void UISettingsPanel::setGPGUI() {
    toggleGPG->SetState(!ckGameController::playerDaya->isLogedInGPS && !ckGpsController::CheckUserLoggedIn());
}

void UISettingsPanel::EnableDisableGPGBtn() {
    const bool isRewarded = fillSignInBadge(*gpgRewardTypeHUD, *gpgRewardValueHUD);
    gpgSignInNormal->setActive(!isRewarded);
    gpgSignInWithReward->setActive(isRewarded);
}

// Progress is saved while the player is still signed in. Without internet neither step happens.
void UISettingsPanel::onSignOutYesButtonClick() {
    if (onlineScreens::requireInternet()) {
        saveEverything();
        ckGpsController::instance().signOut();
    }
}

void UISettingsPanel::onSignOutNoButtonClick() {
    signOutPanel->setActive(false);
}

void UISettingsPanel::OnDataSyncConfirmAfterSignIn() {
    constexpr float restartSeconds = 0.3f;
    isCheckingForSingnIn = false;
    invoke(&UISettingsPanel::RestartGame, restartSeconds);
}

void UISettingsPanel::onDataReset() {
    dataResetPanel->setActive(true);
}

void UISettingsPanel::onDataResetNoButtonClick() {
    dataResetPanel->setActive(false);
}

void UISettingsPanel::onDataResetYesButtonClick() {
    constexpr float restartSeconds = 0.5f;
    const bool isOnline = ThirdPartyController::CheckInternetAvailibilty();
    formats::Preferences& preferences = platform::services().preferences;
    // The connection is checked once, so that this step and the cloud reset below follow the same
    // answer.
    if (isOnline) {
        preferences.setInt(LoadingGame::giveSignInKey, 0);
    }
    preferences.setInt("FirstTimeForceAds", 0);
    // The new record must be in place before saving, or the old progress would be written again.
    // Both come before the restart.
    startNewRecord();
    saveEverything();
    if (isOnline && ckGpsController::CheckUserLoggedIn()) {
        ckGpsController::ResetPlayerData();
    }
    ckGpsController::deleteSavedFiles();
    uiPopups().ActiveLoadingBar(true);
    invoke(&UISettingsPanel::RestartGame, restartSeconds);
}

void UISettingsPanel::RestartGame() {
    engine::loadScene(LoadingGame::sceneName);
}

}  // namespace zestora
