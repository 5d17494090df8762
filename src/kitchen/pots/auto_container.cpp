/*
 * Serves one cooked portion from a pot onto the dishes the chef is holding. `InitWithItem` fills
 * the pot and `ResetItem` empties it, each keeping the child "item" and `isEmpty` in step.
 * `SetItem` uses the pot as a brief stop: the dishes move in, are changed, and go back to a hand
 * within the same call.
 */
#include "kitchen/pots/auto_container.h"

#include "core/level/data_const.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckAutoContainer);

void ckAutoContainer::describe(formats::Fields<ckAutoContainer>& field) {
    field("processID", &ckAutoContainer::processID);
}

void ckAutoContainer::InitWithItem() {
    object().findChild("item")->setActive(true);
    isEmpty = false;
}

void ckAutoContainer::ResetItem() {
    object().findChild("item")->setActive(false);
    isEmpty = true;
}

void ckAutoContainer::SetItem(const Dishes& iTem) {
    if (!isWhole(iTem)) {
        return;
    }
    ckContainer::DeactivatePlates(iTem.front());
    for (const auto& dish : iTem) {
        moveInto(dish->object(), object(), onPlate);
        dish->object().localScale = engine::Vec3(1);
        showPicture(dish->object(), dish->foodItem->getTextureForThisProcess(processID));
        dish->ProcessDone(processID);
        // With another process the dish keeps the look it came with.
        if (processID == DataConst::enIndoChinaAppliance::RiceStation) {
            dish->pTextureState = FoodLook::WITHRICE;
        } else if (processID == DataConst::enIndoChinaAppliance::NoodleStation) {
            dish->pTextureState = FoodLook::WITHNOODLE;
        }
    }
    // The dishes have left their plate by now, so their hand can be freed and then chosen again
    // below.
    ckContainer::contain->freeEmptyHands();
    ResetItem();
    play::reportStationProcessed();
    TranformItem(ckContainer::contain->getPlayerHand());
}

}  // namespace zestora
