/*
 * Keeps a processor, its colliders and its pots in step with whether the appliance has been
 * introduced and how far it is upgraded. The shared capacity carries the decision: it drops to 0
 * before introduction, and PotRowGroup then switches the processor off and leaves the pots alone.
 * Otherwise the first pots up to the capacity open. The mixing group goes its own way and shows a
 * picture instead of copying a step.
 */
#include "kitchen/groups/middle_base.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/level/level_configure.h"
#include "core/records/steps.h"
#include "engine/engine.h"
#include "kitchen/play_state.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/processors/processor.h"

namespace zestora {

using Objects = ckKitchenControllerBase::Objects;

ENGINE_COMPONENT(ckChoppingStation);
ENGINE_COMPONENT(ckKessaStation);
ENGINE_COMPONENT(ckDippingStation);
ENGINE_COMPONENT(ckAutoStation);
ENGINE_COMPONENT(ckSauceStation);
ENGINE_COMPONENT(ckMixingStation);

void ckMiddleBase::Activate() {
    isActivated = true;
    setStationLocks();
}

void ckMiddleBase::setStationLocks() {
    if (const auto lock = object().findChild("Lock")) {
        lock->setActive(!isActivated);
    }
    if (const auto contents = object().findChild("item")) {
        contents->setActive(isActivated);
    }
}

void ckMiddleBase::SetCurrentUpgrade() {
    const Upgrades& step = currentStep(processID);
    // Burning time is not copied, unlike in takeCurrentStep, so it keeps whatever value it had.
    defaultValue->processTime = step.processTime;
    defaultValue->capacity = step.capacity;
    DisableifnotAvailforLevel();
    logTimes();
}

void ckMiddleBase::logTimes() const {
    engine::logError("SetCurrentUpgrade AUTO {1} processTime :: {0}", defaultValue->processTime, logWord());
    engine::logError("SetCurrentUpgrade AUTO {1} burnTime :: {0}", defaultValue->burningTime, logWord());
}

void ckMiddleBase::DisableifnotAvailforLevel() {
    ApplianceGroup::DisableifnotAvailforLevel();
    ckKitchenControllerBase::UpdateColliders(object(), isActivated);
}

void ckMiddleBase::SetItemForMixing(engine::Object& obj) {
    moveInto(dishesIn(object()), obj, onPlate);
    play::completeLessonStep();
}

void PotRowGroup::GetCurrentChilds() {
    const int capacity = defaultValue->capacity;
    // Stands ahead of the early return so that a capacity of 0 also reaches the processor and
    // turns it off.
    object().get<Processor>().switchOn(capacity > 0);
    // The two dipping stations share their pots, so one that is still locked must leave them alone.
    if (capacity == 0) {
        return;
    }
    int place = 0;
    for (const auto& pot : pots()) {
        pot->get<ckContainerBase>().SetInitValues(place++ < capacity);
    }
}

Objects ckChoppingStation::pots() const {
    return ckKitchenControllerBase::instance.as<ckNorthernKitchenController>()->choppingStoragePot;
}

Objects ckKessaStation::pots() const {
    return ckKitchenControllerBase::instance->spicesStoragePot;
}

Objects ckDippingStation::pots() const {
    return ckKitchenControllerBase::instance.as<ckCoastalKitchenController>()->dippingStoragePot;
}

void ckAutoStation::describe(formats::Fields<ckAutoStation>& field) {
    field.base<ApplianceGroup>();
    field("storagePots", &ckAutoStation::storagePots);
}

void ckAutoStation::GetCurrentChilds() {
    PotRowGroup::GetCurrentChilds();
    // Runs even when the base returned early on a capacity of 0, and covers pots beyond the
    // capacity too.
    for (const auto& pot : storagePots) {
        pot->get<ckAutoContainer>().ResetItem();
    }
}

engine::Ref<ckAutoContainer> ckAutoStation::firstEmptyPot() const {
    int place = 0;
    for (const auto& object : storagePots) {
        auto& pot = object->get<ckAutoContainer>();
        // A pot beyond the capacity is passed over even if empty: with a capacity of 2 and only
        // the third pot empty, the result is empty.
        if (place++ < defaultValue->capacity && pot.isEmpty) {
            return pot;
        }
    }
    return {};
}

bool ckAutoStation::isPotAvailable() const {
    return static_cast<bool>(firstEmptyPot());
}

void ckAutoStation::PlaceItemToEmptyPot() {
    // Does nothing when every open pot is full; isPotAvailable runs the same search, so a caller
    // can ask first.
    if (const auto pot = firstEmptyPot()) {
        pot->InitWithItem();
    }
}

void ckMixingStation::describe(formats::Fields<ckMixingStation>& field) {
    field.base<ApplianceGroup>();
    field("rawItemId", &ckMixingStation::rawItemId);
}

void ckMixingStation::setStationLocks() {
    ckMiddleBase::setStationLocks();
    SetSprite();
    // Activate comes through here but not through DisableifnotAvailforLevel, so the colliders have
    // to be refreshed here as well.
    ckKitchenControllerBase::UpdateColliders(object(), isActivated);
}

void ckMixingStation::SetCurrentUpgrade() {
    // Copies no step, so the capacity changes only when this sets it to 0 before introduction.
    DisableifnotAvailforLevel();
    SetSprite();
    logTimes();
}

void ckMixingStation::SetSprite() {
    const auto* record = ckGameController::GetItemUpgrade(rawItemId);
    const auto raw = LevelConfigure::getRawItem(rawItemId);
    // An ingredient without an upgrade record counts as level 0.
    const Upgrade& step = stepAt(raw->levelUpgrade, record != nullptr ? record->upgradeLevel : 0);
    showPicture(*object().findChild("item"), step.upgradeTexture);
}

}  // namespace zestora
