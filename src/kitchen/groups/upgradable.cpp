/*
 * Picks an appliance's step from the player's upgrade record and copies it into the working
 * values, or puts short lesson times there instead.
 */
#include "kitchen/groups/upgradable.h"

#include "core/game/game_controller.h"
#include "core/records/steps.h"

namespace zestora {

void IUpgradable::takeRemoteValues(int processID) {
    ckGameController::controller->SetApplianceRemoteData(processID, defaultValue, upgrades);
}

const Upgrades& IUpgradable::currentStep(int processID) const {
    const auto* record = ckGameController::GetApplianceUpgrade(processID, static_cast<int>(upgrades.size()) - 1);
    // A process without a record uses level 0.
    return stepAt(upgrades, record != nullptr ? record->upgradeLevel : 0);
}

void IUpgradable::takeCurrentStep(int processID) {
    const Upgrades& step = currentStep(processID);
    defaultValue->processTime = step.processTime;
    defaultValue->burningTime = step.burningTime;
    defaultValue->capacity = step.capacity;
}

void IUpgradable::takeLessonTimes(bool withGrace) {
    constexpr int graceSeconds = 7;
    defaultValue->processTime = 1;
    // Food with grace burns after 7 seconds; without it, or in the trash tutorial, after 1.
    // Capacity is left alone.
    defaultValue->burningTime = withGrace && !ckGameController::isTrashTutorialRunning() ? graceSeconds : 1;
}

}  // namespace zestora
