/*
 * Provides the steps that processing stations share: taking a batch, finishing it and giving it
 * back. `load` remembers the batch in `itemsToProcess`, and `finishBatch` later works on that same
 * list. Subclasses decide what happens between the two, at once or after a timer.
 */
#include "kitchen/processors/processor.h"

#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/groups/appliance_group.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

void Processor::start() {
    StartModule();
    sound.attach(object());
}

void Processor::StartModule() {
    processID = object().get<ApplianceGroup>().processID;
    progress = object().findInChildren<UIKitchenItemProgress>();
}

void Processor::OnGameOver() {
    ckStationBase::OnGameOver();
    itemsToProcess.clear();
}

engine::Sprite Processor::pictureWhenDone(const ckItem& dish) const {
    return dish.getTextureForThisProcess(processID);
}

// The batch must not be empty, since its first dish names the ingredient and identifies the plate
// to clear.
void Processor::load(const Dishes& batch) {
    itemsToProcess = batch;
    rawItemname = batch.front()->foodItem->rawItemName;
    ckContainer::DeactivatePlates(batch.front());
    for (const Dish& dish : batch) {
        setVisible(dish->object(), false);
        TransformItem(*dish, pictureWhenDone(*dish->foodItem));
    }
    // Must follow the loop, because the hand is empty only once the dishes have moved.
    ckContainer::contain->freeEmptyHands();
}

void Processor::offerWaitingBatch() {
    if (!ckContainer::isPlayerHandsFull()) {
        handOver(*ckContainer::contain->getPlayerHand());
    }
    // Reported even when both hands are full and nothing moved.
    play::completeLessonStep();
}

void Processor::handOver(engine::Object& hand) {
    moveInto(dishesIn(object()), hand, pickedUp);
}

void Processor::finishBatch(std::optional<FoodLook> look) {
    for (const Dish& dish : itemsToProcess) {
        setVisible(dish->object(), true);
        dish->pTextureState = look.value_or(dish->pTextureState);
        dish->ProcessDone(processID);
    }
}

}  // namespace zestora
