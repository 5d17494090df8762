/*
 * Offers finished food to the combo check first, then places the new dish through the base
 * station.
 */
#include "kitchen/stations/tandoor.h"

#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckTandoor);

ckTandoor::ckTandoor() {
    layout = {.single = {0, -0.12f, -4}, .inHand = {0, 0, -4}, .keepsScale = true};
}

void ckTandoor::PlaceItemToStation(Dish tItem, bool isSingleProcess) {
    if (hasFinishedFood()) {
        CheckForComboProcess(tItem);
        play::completeLessonOrTrashStep();
    }
    // During the trash step the tap ends here, so tItem is not placed.
    if (!play::isTrashStep()) {
        ckStationBase::PlaceItemToStation(tItem, isSingleProcess);
    }
}

}  // namespace zestora
