/*
 * Collects inputs on the pan until a dependent dish and its partner are together, then cooks them
 * as one dish. A tap in PlaceItemToProcessor first deals with finished food, then adds the new
 * inputs if they go with what waits. AssignCombinationToStation sets isBusy when a pair is found,
 * and onServed clears it once the dish is laid out.
 */
#include "kitchen/stations/two_input_pan.h"

#include "core/game/events.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

namespace {

using Dish = ckStationBase::Dish;

// An empty list passes too, so itemInsideIsOnlyDependent asks isStationAvailable first.
bool areAllDependent(const Dishes& inputs) {
    return std::ranges::all_of(inputs, [](const Dish& dish) { return isDependent(*dish); });
}

/// The last dish that depends on the last independent one; empty when the inputs hold no such pair.
Dish dishMadeFrom(const Dishes& inputs) {
    Dish partner;
    for (const Dish& input : inputs) {
        if (!isDependent(*input)) {
            partner = input;
        }
    }
    Dish made;
    for (const Dish& input : inputs) {
        // With a partner of itemId 4, an input whose dependentItemID is 4 is chosen and one with 9
        // is not.
        if (partner && input->foodItem->dependentItemID == partner->foodItem->itemId) {
            made = input;
        }
    }
    return made;
}

}  // namespace

ENGINE_COMPONENT(ckDosa);
ENGINE_COMPONENT(ckAppam);

TwoInputPan::TwoInputPan() {
    layout = {.single = {0, 0.27f, -0.5f}, .singleScale = 0.7f};
}

void TwoInputPan::PlaceItemToProcessor(Dishes tItems) {
    // Burnt dishes are only left out of this tap's own list. If nothing else was held, the tap
    // goes on as one with empty hands.
    std::erase_if(tItems, [](const Dish& dish) { return dish->isBurnt(); });
    if (isDone) {
        const bool isTaken = tItems.empty() ? CheckForComboProcess(Dish{}) : CheckForComboProcess(tItems);
        if (!isTaken) {
            return;
        }
        isDone = false;
        play::completeLessonStep();
    }
    if (isBusy || !isWhole(tItems) || !goesWithWaitingFood(tItems)) {
        return;
    }
    for (const Dish& input : tItems) {
        ckContainer::DeactivatePlates(input);
    }
    addInputs(tItems);
    ckTutorialHandler::onTutorialItemPlaced.raise();
    AssignCombinationToStation();
    sound.playProcessing(true);
    if (itemInsideIsOnlyDependent()) {
        play::completeLessonStep();
    }
}

bool TwoInputPan::goesWithWaitingFood(const Dishes& offered) const {
    Dishes inputs = dishesIn(object());
    inputs.insert(inputs.end(), offered.begin(), offered.end());
    // Judges the pan as it would be after the tap: a lone dish may wait, so may several dependent
    // ones, and any other mix needs a pair.
    return inputs.size() == 1 || areAllDependent(inputs) || dishMadeFrom(inputs);
}

void TwoInputPan::addInputs(const Dishes& inputs) {
    for (const Dish& input : inputs) {
        TransformItem(*input);
    }
    restartClock();
}

void TwoInputPan::AssignCombinationToStation() {
    const Dishes inputs = dishesIn(object());
    item = dishMadeFrom(inputs);
    // Without a pair the inputs stay on the pan, isBusy stays false and a later tap can complete
    // them.
    if (!item) {
        return;
    }
    // What is used up stays to the end of the frame, so a lesson does not take this tap for a lone dependent dish.
    for (const Dish& input : inputs) {
        if (input != item) {
            input->object().destroy();
        }
    }
    showPicture(item->object(), item->foodItem->dependentTexture);
    setVisible(item->object(), false);
    itemOnStation = true;
    isBusy = true;
    SetCoverStatus(false);
    startBar(true);
}

void TwoInputPan::ItemPhase(ckFoodItem::iStates phase) {
    // The phase is stored only while there is an item, and a repeated phase leaves the cover
    // alone.
    if (item && std::exchange(itemPhase, phase) != phase) {
        SetCover(phase == ckFoodItem::iStates::COOKING);
    }
}

void TwoInputPan::onServed() {
    setVisible(item->object(), true);
    isBusy = false;
    SetCover(true);
}

bool TwoInputPan::ReplaceItemsWithHandsMultiple(const Dishes& tItem) {
    const auto hand = ckContainer::commitTo(tItem);
    if (!hand) {
        return false;
    }
    // The old food must leave before addInputs, or dishesIn would sweep the new inputs into the
    // hand as well.
    moveInto(dishesIn(object()), *hand, onPlate);
    forgetFood();
    addInputs(tItem);
    ckContainer::contain->freeEmptyHands();
    return true;
}

bool TwoInputPan::canAcceptItemInStation() const {
    return isStationAvailable() || std::ranges::any_of(dishesIn(object()), [this](const Dish& dish) {
               return dish->getNextProcessID() == processID || !isDependent(*dish);
           });
}

bool TwoInputPan::itemInsideIsOnlyDependent() const {
    return !isStationAvailable() && areAllDependent(dishesIn(object()));
}

}  // namespace zestora
