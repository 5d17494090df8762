/*
 * Takes food off a station by the first way that works: into a combo, into a free hand, or in
 * exchange for the offered food. Once the old food has left, forgetFood clears the station's
 * record of it and stops the bar. A swap records its new food only after that.
 */
#include "core/ports/screen_events.h"
#include "core/ports/tutorial.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/station_base.h"

#include <algorithm>

namespace zestora {

namespace {

void reportPickUp() {
    // The paneer screen wins when both flags are set.
    const auto& lesson = ports::tutorial();
    play::reportNorthernLesson(lesson.isPaneerTutorial || lesson.isChickenTutorial,
                               lesson.isPaneerTutorial ? Screens::Level1_Tutorial_PickupFromTandoor
                                                       : Screens::Level2_Tutorial_PickupFromTandoor);
}

}  // namespace

bool ckStationBase::CheckForComboProcess(const Dish& tItem) {
    const Dish finished = getItemFromStation();
    if (!finished) {
        return false;
    }
    if (combine(finished, comboScale)) {
        return true;
    }
    if (ckContainer::isPlayerHandsFull()) {
        // Burnt food is not swapped while the hands hold a cooked item. The answer is false even
        // after a successful swap.
        if (!finished->isBurnt() || !ckContainer::contain->getCookedItem()) {
            ReplaceItemsWithHands(tItem);
        }
        return false;
    }
    TransformItem(*ckContainer::contain->getPlayerHand());
    forgetFood();
    reportPickUp();
    return true;
}

bool ckStationBase::CheckForComboProcess(const Dishes& tItem) {
    const Dishes finished = dishesIn(object());
    for (const Dish& dish : finished) {
        // A dish of a batch must pass canJoinCombo first, while a single dish goes straight to
        // combine. The loop ends at the first success because combine clears the whole station.
        if ((!isMultipleItemOnStation || ckContainer::canJoinCombo(*dish)) && combine(dish, comboScale)) {
            return true;
        }
    }
    if (ckContainer::isPlayerHandsFull()) {
        ReplaceItemsWithHandsMultiple(tItem);
        return false;
    }
    moveInto(finished, *ckContainer::contain->getPlayerHand(), pickedUp);
    forgetFood();
    return true;
}

bool ckStationBase::CheckItemForCombo(float scale) {
    if (!combine(getItemFromStation(), scale)) {
        return false;
    }
    play::completeLessonStep();
    return true;
}

bool ckStationBase::combine(const Dish& dish, float scale) {
    if (!ckContainer::contain->combineWith(dish, scale)) {
        return false;
    }
    DestroyStationObjects();
    forgetFood();
    return true;
}

void ckStationBase::TransformItem(engine::Object& refObj) {
    if (const Dish dish = getItemFromStation()) {
        hideIdliCooker();
        moveInto(dish->object(), refObj, layout.inHand);
        // Undoes the singleScale set at placing. A layout with keepsScale, such as the fryer's at
        // 0.8, skips this.
        if (!layout.keepsScale) {
            dish->object().localScale = engine::Vec3(1);
        }
    }
}

bool ckStationBase::ReplaceItemsWithHands(const Dish& tItem) {
    // A null dish or one off the heat never reaches commitTo. Without a hand the station keeps its
    // food.
    const auto hand = tItem && !isOffTheHeat(*tItem) ? ckContainer::commitTo({tItem}) : nullptr;
    if (!hand) {
        return false;
    }
    hideIdliCooker();
    // The old food must leave before beginSingle, or dishesIn would collect the new dish too. If
    // forgetFood came after beginSingle, it would erase the new record.
    moveInto(dishesIn(object()), *hand, onPlate);
    forgetFood();
    beginSingle(tItem);
    startBar(false);
    return true;
}

bool ckStationBase::ReplaceItemsWithHandsMultiple(const Dishes& tItem) {
    const auto hand = isWhole(tItem) && !isOffTheHeat(*tItem.front()) ? ckContainer::commitTo(tItem) : nullptr;
    if (!hand) {
        return false;
    }
    moveInto(dishesIn(object()), *hand, onPlate);
    forgetFood();
    beginBatch(tItem);
    // Waits for beginBatch, which moves the offered dishes out of the hands.
    ckContainer::contain->freeEmptyHands();
    startBar(false);
    return true;
}

}  // namespace zestora
