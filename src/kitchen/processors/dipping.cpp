/*
 * Handles taps on a sauce station, where a waiting dish may join a combo, be collected or be
 * swapped.
 */
#include "kitchen/processors/dipping.h"

#include "core/level/data_const.h"
#include "kitchen/hands/container.h"

namespace zestora {

namespace {

std::string_view effectOf(int processID) {
    switch (processID) {
    case DataConst::enCoastalAppliance::RedDipping: return "Redsauce_FX";
    case DataConst::enCoastalAppliance::BlackDipping: return "Blacksauce_FX";
    default: return "";
    }
}

}  // namespace

ENGINE_COMPONENT(ckDipping);

void ckDipping::SetItemtoChop(const Dishes& iTem) {
    // Comes before the swap test, because a combo can change what lies on the station.
    CheckItemForCombo();
    const bool isSwap = !isStationAvailable() && ckContainer::isPlayerHandsFull();
    // Refusing passes an empty batch, so the uncooked dish stays in hand.
    const bool isRefused = isSwap && isWhole(iTem) && !iTem.front()->isCooked();
    exchange(isRefused ? Dishes{} : iTem);
}

void ckDipping::MultipleProcessing() {
    beginWork(effectOf(processID), {0, 0, -0.4f});
}

}  // namespace zestora
