/*
 * Puts one dish or a batch on the station and starts its clock and progress bar. Both tap forms
 * check the input, move and record the food, and only then announce it to the tutorial. The swaps
 * made at pick-up share beginSingle, beginBatch and startBar, but go without the tap's tutorial
 * event and sound.
 */
#include "core/config/appliance_data.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/screen_events.h"
#include "core/ports/tutorial.h"
#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/station_base.h"

namespace zestora {

namespace {

void reportPlacing() {
    const auto& lesson = ports::tutorial();
    if (lesson.isPaneerTutorial) {
        play::reportNorthernLesson(true, Screens::Level1_Tutorial_PlacedToTandoor);
        return;
    }
    // Reached only without the paneer lesson. The chicken and aloo reports are checked
    // independently of each other.
    play::reportNorthernLesson(lesson.isChickenTutorial && play::unlocksSlot(play::tandooriChickenSlot),
                               Screens::Level2_Tutorial_PlacedToTandoor);
    play::reportNorthernLesson(lesson.isAlooTutorial && play::unlocksSlot(play::alooTikkaSlot),
                               Screens::Level5_Place_Aloo_On_Tandoor_Tutorial);
}

// Uses the look the dish has now, since restartClock resets the station's state and not the
// dish's.
engine::Sprite presentPicture(const ckFoodItem& dish) {
    return dish.foodItem->getTexture2D(dish.pTextureState);
}

}  // namespace

void ckStationBase::PlaceItemToStation(Dish tItem, bool singleProcess) {
    // The null test has to come first, because isOffTheHeat is given the dish itself.
    if (!tItem || !isStationAvailable() || isOffTheHeat(*tItem)) {
        return;
    }
    ckContainer::DeactivatePlates(tItem);
    beginSingle(tItem);
    ckTutorialHandler::onTutorialItemPlaced.raise();
    startBar(singleProcess);
    SetCoverStatus(false);
    sound.playProcessing(true);
    reportPlacing();
}

void ckStationBase::PlaceItemToStation(Dishes tItem, bool singleProcess) {
    if (!isWhole(tItem) || !isStationAvailable() || isOffTheHeat(*tItem.front())) {
        return;
    }
    ckContainer::DeactivatePlates(tItem.front());
    beginBatch(tItem);
    ckContainer::contain->freeEmptyHands();
    ckTutorialHandler::onTutorialItemPlaced.raise();
    startBar(singleProcess);
    sound.playProcessing(true);
}

void ckStationBase::beginSingle(const Dish& tItem) {
    TransformItem(*tItem, presentPicture(*tItem));
    item = tItem;
    itemOnStation = true;
    restartClock();
}

void ckStationBase::beginBatch(const Dishes& tItem) {
    moveInto(tItem, object(), layout.batch);
    for (const Dish& dish : tItem) {
        // Each dish shows the picture of the first, so the batch looks alike even if their own
        // looks differ.
        showPicture(dish->object(), presentPicture(*tItem.front()));
    }
    multipleItems = tItem;
    isMultipleItemOnStation = true;
    restartClock();
}

// Stores the moment of placing, not a running count. Without the reset, new food would inherit the
// cooked or burnt state of the food before it.
void ckStationBase::restartClock() {
    currentTime = engine::time();
    itemPhase = ckFoodItem::iStates::NONE;
    isCooked = false;
    isBurnt = false;
    isDone = false;
}

void ckStationBase::startBar(bool singleProcess) {
    // The dustbin lesson runs a bar of its own.
    if (play::isLesson() && ckGameController::isTrashTutorialRunning()) {
        return;
    }
    const auto cookingTime = static_cast<float>(stationValues->processTime);
    // With a processTime of 6 and a burningTime of 4, a single process starts the bar with 6
    // alone, and otherwise with 6 and 4. Swaps pass false, so their bar includes the burn phase.
    if (singleProcess) {
        progress->ActivateProgressBar(cookingTime);
    } else {
        progress->ActivateProgressBar(cookingTime, static_cast<float>(stationValues->burningTime));
    }
}

void ckStationBase::TransformItem(ckFoodItem& fItem, const engine::Sprite& texture) {
    showPicture(fItem.object(), texture);
    moveInto(fItem.object(), object(), layout.single);
    // The scale is relative to the parent, so it is set once the dish belongs to the station.
    fItem.object().localScale = engine::Vec3(layout.singleScale);
    if (layout.closesOnFood) {
        SetCoverStatus(false);
    }
}

}  // namespace zestora
