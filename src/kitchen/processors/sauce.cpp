/*
 * Sauces a held batch in one call, after first dealing with a dish still waiting on the station.
 * The new batch tries for a combo before it is returned to the hand.
 */
#include "kitchen/processors/sauce.h"

#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

constexpr float saucedComboScale = 0.95f;

}  // namespace

ENGINE_COMPONENT(ckSauce);

void ckSauce::SetItem(const Dishes& iTem) {
    // The waiting dish is offered to the hands only if it can't join a combo.
    if (!isStationAvailable() && !CheckItemForCombo(saucedComboScale)) {
        offerWaitingBatch();
    }
    if (!isWhole(iTem)) {
        return;
    }
    load(iTem);
    play::reportStationProcessed();
    finishBatch();
    if (CheckItemForCombo(saucedComboScale)) {
        return;
    }
    for (const Dish& dish : iTem) {
        dish->indoChinaDrinkId = momoDrinkId(dish->foodItem->itemId);
    }
    moveInto(iTem, *ckContainer::contain->getPlayerHand(), onPlate);
    play::completeLessonStep();
}

}  // namespace zestora
