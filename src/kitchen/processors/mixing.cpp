/*
 * Mixes a held batch at once, with no timer: it is laid on the station, given its new look and
 * returned to a hand in one call.
 */
#include "kitchen/processors/mixing.h"

#include "core/level/data_const.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

std::optional<FoodLook> mixedLook(int processID) {
    switch (processID) {
    case DataConst::enIndoChinaAppliance::ManchurianMix: return FoodLook::MANCHURIANMIXED;
    case DataConst::enIndoChinaAppliance::Schezwan: return FoodLook::SCHEZWANMIXED;
    // No value makes `finishBatch` keep the look the dish has.
    default: return {};
    }
}

}  // namespace

ENGINE_COMPONENT(ckMixing);

void ckMixing::SetItem(const Dishes& iTem) {
    if (!isWhole(iTem)) {
        return;
    }
    load(iTem);
    play::reportStationProcessed();
    finishBatch(mixedLook(processID));
    // `load` has freed the hand that held the batch, so there is a plate to return it to.
    moveInto(iTem, *ckContainer::contain->getPlayerHand(), onPlate);
    play::completeLessonStep();
    sound.playProcessing();
}

}  // namespace zestora
