/*
 * Times the sign-in and the regular uploads, and passes sign-in and save requests on to
 * `ckGpsController`. `StartAuthentication` sets the timers going; the hooks for background,
 * foreground and quit add uploads of their own. Signing in or out first checks for a network,
 * while an upload checks for a player record.
 */
#include "online/user_authentication_manager.h"

#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "online/gps_controller.h"
#include "online/third_party_controller.h"

namespace zestora {
namespace {

constexpr float signInDelay = 0.5f;
constexpr float uploadInterval = 60;

}  // namespace

ENGINE_COMPONENT(UserAuthenticationManager);

void UserAuthenticationManager::expose(engine::Operations<UserAuthenticationManager>& operation) {
    operation("authonticateUserWithGPS", &UserAuthenticationManager::authonticateUserWithGPS);
    operation("signOut", &UserAuthenticationManager::signOut);
    operation("loadCloudDataToLocal", &UserAuthenticationManager::loadCloudDataToLocal);
    operation("loadLocalData", &UserAuthenticationManager::loadLocalData);
}

void UserAuthenticationManager::onCreate() {
    becomeRunLong(*this, instance);
}

void UserAuthenticationManager::StartAuthentication() {
    cancelAllInvokes();
    // Comes before the upload and the delayed sign-in, which both use the controller.
    ckGpsController::StartGPSController();
    invoke(&UserAuthenticationManager::signIn, signInDelay);
    // One upload is attempted at once, the sign-in follows at 0.5 s, and the repeated uploads come
    // at 60 s, 120 s and so on.
    saveDataToCloud();
    invokeRepeating(&UserAuthenticationManager::saveDataToCloud, uploadInterval, uploadInterval);
}

void UserAuthenticationManager::signIn() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        ckGpsController::instance().AuthenticateUserForGPS();
    }
}

void UserAuthenticationManager::saveDataToCloud() {
    // The application's hooks call this too, so there may be no record to upload yet.
    if (ckGameController::playerDaya) {
        ckGpsController::instance().attemptUpload();
    }
}

// Does nothing visible offline, unlike the operation in `ckPluginManager`, which shows a notice.
void UserAuthenticationManager::authonticateUserWithGPS() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        ckGpsController::instance().toggleSignIn();
    }
}

void UserAuthenticationManager::signOut() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        ckGpsController::instance().signOut();
    }
}

void UserAuthenticationManager::loadCloudDataToLocal() {
    ckGpsController::instance().loadCloudDataToLocal();
}

void UserAuthenticationManager::loadLocalData() {
    ckGpsController::instance().goWithLocalData();
}

// Differs from `loadLocalData` by more than the capital: this one goes to the data loader and does
// not involve `ckGpsController`.
void UserAuthenticationManager::LoadLocalData() {
    DataLoaderController::instance().LoadData();
}

// With nobody logged in this loads nothing, and the record in memory stays as it is.
void UserAuthenticationManager::loadDataWhenGameStart() {
    if (ckGpsController::CheckUserLoggedIn()) {
        ckGpsController::instance().LoadCloudData();
    }
}

}  // namespace zestora
