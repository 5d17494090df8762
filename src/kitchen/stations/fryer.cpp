#include "kitchen/stations/fryer.h"

#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckFryer);

ckFryer::ckFryer() {
    layout = {.single = {0, 0, -4}, .singleScale = 0.8f, .inHand = onPlate, .keepsScale = true};
}

void ckFryer::PlaceItemToStation(Dish tItem, bool isSingleProcess) {
    if (hasFinishedFood()) {
        CheckForComboProcess(tItem);
        hideIdliCooker();
        // A burn here can start the dustbin lesson in regular play, and that waits for this tap.
        play::completeLessonOrTrashStep();
    }
    ckStationBase::PlaceItemToStation(tItem, isSingleProcess);
    showPan(!isStationAvailable());
}

}  // namespace zestora
