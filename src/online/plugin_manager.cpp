/*
 * Passes the scene's cloud save requests on to `ckGpsController` and starts the routine of the
 * league clock. Signing in and out first ask `requireInternet`, which also informs the player; the
 * upload and the choice between cloud and local data go straight through.
 */
#include "online/plugin_manager.h"

#include "engine/engine.h"
#include "liveops/league_clock.h"
#include "online/gps_controller.h"
#include "online/online_screens.h"

namespace zestora {

ENGINE_COMPONENT(ckPluginManager);

void ckPluginManager::describe(formats::Fields<ckPluginManager>& field) {
    field("leagueClock", &ckPluginManager::leagueClock);
}

void ckPluginManager::expose(engine::Operations<ckPluginManager>& operation) {
    operation("authonticateUserWithGPS", &ckPluginManager::authonticateUserWithGPS);
    operation("signOut", &ckPluginManager::signOut);
    operation("loadCloudDataToLocal", &ckPluginManager::loadCloudDataToLocal);
    operation("loadLocalData", &ckPluginManager::loadLocalData);
}

// Plugging the port here makes this object the one that answers for the cloud save.
void ckPluginManager::onCreate() {
    instance = this;
    ports::plug<ports::CloudPort>(*this);
}

// `leagueClock` must be set by now, since it is used without a test.
void ckPluginManager::start() {
    startRoutine(leagueClock->CheckDataReset());
}

void ckPluginManager::saveDataToCloud() {
    ckGpsController::instance().attemptUpload();
}

std::string ckPluginManager::signedInUserId() const {
    return ckGpsController::getUserID();
}

void ckPluginManager::authonticateUserWithGPS() {
    if (onlineScreens::requireInternet()) {
        ckGpsController::instance().toggleSignIn();
    }
}

void ckPluginManager::signOut() {
    if (onlineScreens::requireInternet()) {
        ckGpsController::instance().signOut();
    }
}

void ckPluginManager::loadCloudDataToLocal() {
    ckGpsController::instance().loadCloudDataToLocal();
}

// Calls `useLocalData`, whereas the operation of the same name in `UserAuthenticationManager`
// calls `goWithLocalData`; the two are not interchangeable by name.
void ckPluginManager::loadLocalData() {
    ckGpsController::instance().useLocalData();
}

}  // namespace zestora
