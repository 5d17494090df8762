#include "online/plugin_manager.h"

#include "engine/engine.h"
#include "liveops/league_clock.h"
#include "online/gps_controller.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"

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

void ckPluginManager::onCreate() {
    instance = this;
    ports::plug<ports::CloudPort>(*this);
}

void ckPluginManager::start() {
    if (leagueClock) {
        startRoutine(leagueClock->CheckDataReset());
    }
}

void ckPluginManager::saveDataToCloud() {
    ckGpsController::instance().attemptUpload();
}

std::string ckPluginManager::signedInUserId() const {
    return ckGpsController::getUserID();
}

void ckPluginManager::authonticateUserWithGPS() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        ckGpsController::instance().toggleSignIn();
    } else {
        onlineScreens::showNoConnection();
    }
}

void ckPluginManager::signOut() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        ckGpsController::instance().signOut();
    } else {
        onlineScreens::showNoConnection();
    }
}

void ckPluginManager::loadCloudDataToLocal() {
    ckGpsController::instance().loadCloudDataToLocal();
}

void ckPluginManager::loadLocalData() {
    ckGpsController::instance().useLocalData();
}

}  // namespace zestora
