/*
 * A tap first hands over a cooked dish, then offers the new one, which the base refuses if a swap
 * already placed it.
 */
#include "kitchen/stations/idli.h"

#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckIdli);

ckIdli::ckIdli() {
    layout = {.single = {0, 0.27f, 0}, .singleScale = 0.7f, .closesOnFood = true};
}

void ckIdli::PlaceItemToStation(Dish tItem, bool isNoBurn) {
    if (item && item->isCooked()) {
        CheckForComboProcess(tItem);
        play::completeLessonOrTrashStep();
    }
    ckStationBase::PlaceItemToStation(tItem, isNoBurn);
}

}  // namespace zestora
