/*
 * Runs the cooking each frame and keeps the pan object in step with the food, hiding it when the
 * food burns or the game ends.
 */
#include "kitchen/stations/timed_station.h"

#include "kitchen/play_state.h"

namespace zestora {

void TimedStation::describe(formats::Fields<TimedStation>& field) {
    field.base<ckStationBase>();
    field("panObj", &TimedStation::panObj);
}

void TimedStation::update() {
    FoodProcess();
    if (item && item->isBurnt()) {
        DeActivatePanObj();
    }
}

void TimedStation::OnGameOver() {
    ckStationBase::OnGameOver();
    DeActivatePanObj();
}

void TimedStation::exchangeBatch(const Dishes& tItem) {
    if (hasFinishedFood()) {
        CheckForComboProcess(tItem);
        play::completeLessonOrTrashStep();
    }
    ckStationBase::PlaceItemToStation(tItem, false);
    // Asked after the placement, so a tap that leaves the station empty hides the pan.
    showPan(!isStationAvailable());
}

bool TimedStation::hasFinishedFood() const {
    // One dish is looked at, and an empty station does not count as finished.
    const Dish first = getItemFromStation();
    return first && isOffTheHeat(*first);
}

void TimedStation::DeActivatePanObj() {
    showPan(false);
    hideIdliCooker();
}

void TimedStation::showPan(bool shown) {
    if (panObj) {
        panObj->setActive(shown);
    }
}

}  // namespace zestora
