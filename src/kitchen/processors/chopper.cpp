/*
 * Takes raw batches to the board and decides what a tap does with anything else. The timing, the
 * swap and the move into a pot come from `TimedProcessor`.
 */
#include "kitchen/processors/chopper.h"

#include "kitchen/hands/container.h"
#include "kitchen/hands/player_plate.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckChopper);

void ckChopper::SetItemtoChop(const Dishes& iTem) {
    const auto isRaw = [](const Dish& dish) { return dish->pTextureState == FoodLook::RAW; };
    if (isWhole(iTem) && std::ranges::all_of(iTem, isRaw)) {
        exchange(iTem);
    } else if (!ckContainer::isPlayerHandsFull()) {
        // An empty offer only collects the waiting batch. With full hands it is skipped, since
        // `offerWaitingBatch` would report a lesson step with nothing handed over.
        exchange({});
    }
}

void ckChopper::handOver(engine::Object& hand) {
    const Dish chopped = getItemFromStation();
    if (chopped->foodItem->rawItemId == familyRawId && play::isIn(EnumCusine::Northen)) {
        ckContainer::CreateFoodItemsChopped(chopped, hand.get<ckPlayerPlate>());
        // The hand receives newly created dishes, so the batch on the board has to go.
        DestroyStationObjects();
    } else {
        TimedProcessor::handOver(hand);
    }
}

void ckChopper::MultipleChopping() {
    beginWork("ChoppingEffect", {0, 0.6f, -0.4f});
}

}  // namespace zestora
