/*
 * Holds finished dishes beside a station until they are taken, combined or destroyed. The dishes
 * are the pot's child objects, so its contents are looked up there and not stored twice. Game over
 * destroys them and then calls the virtual `ResetItem`, which lets a pot with its own display
 * clear that too.
 */
#include "kitchen/pots/container_base.h"

#include "core/game/events.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckChoppedContainer);
ENGINE_COMPONENT(ckKessaContainer);
ENGINE_COMPONENT(ckDippingContainer);

void ckContainerBase::onEnable() {
    listen(Events::onGameOver, &ckContainerBase::OnGameOver);
}

void ckContainerBase::start() {
    // Applies the flag as it stands, so a pot unlocked before `start` stays unlocked.
    SetInitValues(usable);
    ResetItem();
}

void ckContainerBase::OnGameOver() {
    DestroyStationObjects();
    ResetItem();
}

void ckContainerBase::SetInitValues(bool enable) {
    usable = enable;
    ckKitchenControllerBase::SetLocks(object(), enable);
}

std::string ckContainerBase::RawItemPlacedName() const {
    const auto dish = getItem();
    return dish ? dish->foodItem->rawItemName : "";
}

void ckContainerBase::TranformItem(const engine::Ref<engine::Object>& obj) {
    if (obj) {
        moveInto(dishesIn(object()), *obj, onPlate);
        play::completeLessonStep();
    }
}

// Removes just the first dish, while `DestroyStationObjects` clears the pot.
void ckContainerBase::DestroyItem() {
    if (const auto dish = getItem()) {
        dish->object().destroyNow();
    }
}

bool ckDippingContainer::CheckItemForCombo() {
    if (!ckContainer::contain->combineWith(getItem())) {
        return false;
    }
    // Runs only after the combo is made, so a failed attempt leaves the pot as it was.
    DestroyStationObjects();
    play::completeLessonStep();
    return true;
}

}  // namespace zestora
