#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "formats/files.h"
#include "liveops/daily_challenge_controller.h"
#include "online/gps_controller.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/loading_game.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/sign_in_badge.h"
#include "ui/menus/toggle.h"

namespace zestora {

namespace {

/// Tells the player when it answers no.
bool requireInternet() {
    const bool isOnline = ThirdPartyController::CheckInternetAvailibilty();
    if (!isOnline) {
        uiPopups().infopopup->showNotice(InfoText::NoInternet);
    }
    return isOnline;
}

void saveEverything() {
    if (ckDailyChallengeController::instace) {
        ckDailyChallengeController::Save();
    }
    DataLoaderController::instance().Save();
}

void startNewRecord() {
    ckGameController::playerDaya = std::make_shared<PlayerData>();
    ckGameController::playerDaya->Init();
    ckGameController::SetCurrentCusine(EnumCusine::Northen);
    if (const auto challenges = ckDailyChallengeController::instace) {
        challenges->dropTasks();
    }
}

void deleteSavedFiles() {
    for (const std::string_view name : {DataLoaderController::dataFilename, std::string_view("DailyData")}) {
        try {
            formats::removeFile(platform::services().dataFolder.file(name));
        } catch (const formats::Error& error) {
            engine::logError("CATCH DELETE :: {}", error.what());
        }
    }
}

}  // namespace

void UISettingsPanel::GpsAndroid() {
    if (isCheckingForSingnIn || !requireInternet()) {
        return;
    }
    if (ckGpsController::CheckUserLoggedIn()) {
        signOutPanel->setActive(true);
        return;
    }
    constexpr float serviceStartSeconds = 0.5f;
    ckGameController::controller->isSettingGPGLogin = true;
    ckGpsController::StartGPSController();
    invoke(&UISettingsPanel::CheckUserAlreadyLogin, serviceStartSeconds);
    isCheckingForSingnIn = true;
}

void UISettingsPanel::CheckUserAlreadyLogin() {
    ckGpsController::instance().AuthenticateUserForGPS(ckGpsController::SignIn::ByPlayer);
    isCheckingForSingnIn = false;
}

void UISettingsPanel::setGPGUI() {
    toggleGPG->SetState(!ckGameController::playerDaya->isLogedInGPS && !ckGpsController::CheckUserLoggedIn());
}

void UISettingsPanel::EnableDisableGPGBtn() {
    const bool isRewarded = fillSignInBadge(*gpgRewardTypeHUD, *gpgRewardValueHUD);
    gpgSignInNormal->setActive(!isRewarded);
    gpgSignInWithReward->setActive(isRewarded);
}

void UISettingsPanel::onSignOutYesButtonClick() {
    if (requireInternet()) {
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
    if (isOnline) {
        preferences.setInt(LoadingGame::giveSignInKey, 0);
    }
    preferences.setInt("FirstTimeForceAds", 0);
    startNewRecord();
    saveEverything();
    if (isOnline && ckGpsController::CheckUserLoggedIn()) {
        ckGpsController::ResetPlayerData();
    }
    deleteSavedFiles();
    uiPopups().ActiveLoadingBar(true);
    invoke(&UISettingsPanel::RestartGame, restartSeconds);
}

void UISettingsPanel::RestartGame() {
    engine::loadScene(LoadingGame::sceneName);
}

}  // namespace zestora
