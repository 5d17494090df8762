/*
 * Wraps null checks, time formatting and reads of the global game and level state in short
 * functions. They keep no state of their own, so each answer holds only for the moment of the
 * call.
 */
#include "ui/ingame/common.h"

#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "online/ads_data_validator.h"

namespace zestora::ingame {

// Minutes are not carried into hours: 3725 seconds gives "62:05".
std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void trigger(const engine::Ref<engine::Object>& object, const std::string& name) {
    // An object on which `find` yields no animator is passed over in the same way as a null one.
    if (const auto animator = object ? object->find<engine::Animator>() : nullptr) {
        animator->setTrigger(name);
    }
}

bool isFestival() {
    return ckGameController::CurrentCusine() == EnumCusine::SpecialEventCuisine;
}

int currentLevelNumber() {
    return ckGameController::CuisineInfo().currentLevel;
}

int starGoal(std::size_t star) {
    return LevelConfigure::instance->currentLevel.coinsRequiredForStars.at(star);
}

bool mayGoHome() {
    return ckGameController::CurrentCusine() != EnumCusine::Northen || ckGameController::iMaxLevelSuccessPlayed() > 1;
}

void showForcedAd(InterstitialPointName point) {
    AdsDataValidator::instance->ShowForcedAds(point);
}

}  // namespace zestora::ingame
