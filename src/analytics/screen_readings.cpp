/*
 * Lets events read the level, HUD, customers and pop-ups whether or not those objects exist at the
 * moment. Each getter tests its source before it reads, so an event can also be built outside a
 * level.
 */
#include "analytics/screen_readings.h"

#include "actors/customers/customer_generator.h"
#include "core/level/level_configure.h"
#include "economy/iap_data.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"

namespace zestora::readings {

int currentLevelNumber() {
    return LevelConfigure::instance ? LevelConfigure::instance->currentLevel.levelNumber : 0;
}

int coinsShown() {
    return UIHUD::instance ? UIHUD::instance->coinsCountAnalytics : 0;
}

// Drops the fraction: 12.9 seconds left are reported as 12.
int wholeSecondsLeft() {
    return UIHUD::instance ? static_cast<int>(UIHUD::instance->ingameHud.time) : 0;
}

int continuesTaken() {
    return UIHUD::instance ? UIHUD::instance->ingameHud.continueClickedCount : 0;
}

int customersServed() {
    return ckCustomerGenerator::cGenerator ? ckCustomerGenerator::cGenerator->getTotalNumberOfCustomerServed() : 0;
}

// The root is tested before uiRoot() is called, and the screen before it is read.
int handsTrashed() {
    return UIRoot::root && uiRoot().resultScreen ? uiRoot().resultScreen->foodTrashCount : 0;
}

bool isFourthChallengeShown() {
    return UIRoot::root && uiRoot().dailyChallenges && uiRoot().dailyChallenges->isExtraTask;
}

std::string screenBeforeStore() {
    return ckIAPData::iapDaTa ? ckIAPData::iapDaTa->previousName : "";
}

// Without ckIAPData there is nowhere to keep the name, and it is dropped.
void setScreenBeforeStore(const std::string& name) {
    if (ckIAPData::iapDaTa) {
        ckIAPData::iapDaTa->previousName = name;
    }
}

}  // namespace zestora::readings
