/*
 * Holds the set-up, contents and reset shared by the stations built on it. Process id and times
 * come from the enclosing group at start, and can later be replaced through SetInitValues or
 * shortened by a boost. The food itself is the station's child objects, while item and
 * multipleItems only record it. Code that removes the children must therefore call forgetFood as
 * well.
 */
#include "kitchen/stations/station_base.h"

#include "core/game/events.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/groups/kitchen_items.h"
#include "kitchen/groups/middle_base.h"

#include <algorithm>
#include <cmath>

namespace zestora {

namespace {

/// Replaces shared values with a private copy that cooks faster. Halves round to even.
void shorten(std::shared_ptr<Upgrades>& values, int percent) {
    // With less than a whole second there is nothing to cut, so the values stay shared.
    if (values->processTime < 1) {
        return;
    }
    // With 20 percent the share is 0.8, so 6 seconds become 4.8 and are rounded to 5. With 50
    // percent, 5 seconds become 2.5 and are rounded to 2. The burning time is not shortened.
    const float share = static_cast<float>(percent) * -0.01f + 1;
    // The copy comes before the change, or other holders of the same values would cook faster too.
    values = std::make_shared<Upgrades>(*values);
    values->processTime = static_cast<int>(std::nearbyint(share * static_cast<float>(values->processTime)));
}

}  // namespace

void ckStationBase::describe(formats::Fields<ckStationBase>& field) {
    field("processID", &ckStationBase::processID);
    field("enabledStation", &ckStationBase::enabledStation);
    field("coverOpen", &ckStationBase::coverOpen);
    field("coverClosed", &ckStationBase::coverClosed);
}

void ckStationBase::onEnable() {
    listen(Events::onGameOver, &ckStationBase::OnGameOver);
}

void ckStationBase::start() {
    ckKitchenControllerBase::SetLocks(object(), coverOpen, enabledStation);
    coverObj = getCoverObject();
    progress = object().findInChildren<UIKitchenItemProgress>();
    sound.attach(object());
    // Outside such a group the station keeps the processID from its own fields, and start gives it
    // no values.
    if (const auto group = object().findInParents<ckKitchenItems>()) {
        processID = group->processID;
        stationValues = group->defaultValue;
    }
}

// Returns the station to its empty, open state. The dishes are destroyed before forgetFood drops
// the record of them and stops the bar.
void ckStationBase::OnGameOver() {
    hideIdliCooker();
    DestroyStationObjects();
    forgetFood();
    SetCover(false);
    SetCoverStatus(true);
    itemPhase = ckFoodItem::iStates::NONE;
    isBusy = false;
    isDone = false;
}

void ckStationBase::forgetFood() {
    item = nullptr;
    multipleItems.clear();
    itemOnStation = false;
    isMultipleItemOnStation = false;
    // The bar is unknown until start has looked for it, and a station may have none.
    if (progress) {
        progress->StopProgressBar();
    }
}

void ckStationBase::SetInitValues(bool isOpen, std::shared_ptr<Upgrades> upgradeValue) {
    stationValues = std::move(upgradeValue);
    enabledStation = isOpen;
    ckKitchenControllerBase::SetLocks(object(), coverOpen, isOpen);
}

void ckStationBase::SetInitValues(bool enable) {
    setEnabled(enable);
    // Hands the present values back in, so only the lock and the enabled state change.
    SetInitValues(enable, stationValues);
}

void ckStationBase::BoostProcessing(int boost) {
    if (stationValues) {
        shorten(stationValues, boost);
    } else {
        // Without values of its own, the station passes the boost to a ckAutoStation on the same
        // object, if there is one.
        SetToOtherStation(boost);
    }
}

void ckStationBase::SetToOtherStation(int boost) {
    if (const auto group = object().find<ckAutoStation>()) {
        shorten(group->defaultValue, boost);
    }
}

// Call this after start, which finds the bar. The dish takes its burnt state and look at once,
// while the bar runs for one second of cooking and one of burning.
void ckStationBase::ChangeForTutorial(const Dish& fItem) {
    progress->ActivateProgressBar(1, 1);
    stationValues->processTime = 1;
    stationValues->burningTime = 1;
    fItem->currentFoodState = ckFoodItem::iStates::BURENED;
    fItem->pTextureState = FoodLook::BURN;
}

bool ckStationBase::isValidItemForStation(const ckItem& thisItem) const {
    return std::ranges::count(thisItem.processIds, processID) > 0;
}

ckStationBase::Dish ckStationBase::getDependentObjFromStation() const {
    for (const Dish& dish : dishesIn(object())) {
        if (isDependent(*dish)) {
            return dish;
        }
    }
    return {};
}

engine::Ref<engine::Object> ckStationBase::getObjFromStation() const {
    const Dish dish = getItemFromStation();
    if (!dish) {
        return {};
    }
    if (dish->foodItem->itemName == "Idli") {
        setVisible(dish->object(), true);
    }
    return dish->object();
}

std::vector<engine::Ref<engine::Object>> ckStationBase::deparentStationObjects() {
    std::vector<engine::Ref<engine::Object>> taken;
    // The list is gathered before the first dish loses its parent, so the loop does not walk
    // children that are changing. The station's record is left alone, so clearing it is up to the
    // caller.
    for (const Dish& dish : dishesIn(object())) {
        dish->object().setParent(nullptr);
        taken.emplace_back(dish->object());
    }
    return taken;
}

}  // namespace zestora
