/*
 * Works out which food the kitchen already has under way, so that a station's choice can count it,
 * and reads the switch that turns this priority off for each cuisine. A StationList lives for one
 * query: a static function creates it, the scans fill stationAlreadyList, and that list is
 * returned. The scans walk the kitchen controller's warming places, processing stations and
 * storage pots, taking the first dish under each.
 */
#include "actors/chef/food_priority.h"

#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/station_base.h"

#include <algorithm>

namespace zestora {

namespace {

const std::string priorityOff = "1";

const ckKitchenControllerBase& kitchen() {
    return *ckSectionGeomatry::geomatry->kitchenController;
}

// A dish still cooking counts once its next process is the last in its chain: with chain 2, 5 it
// counts when nextPID is 5, not 2. A chain of just 0 counts while cooking whatever nextPID is;
// with an empty chain the dish has to be cooked.
bool isCookedOrAboutToBe(const ckFoodItem& dish) {
    const std::vector<int>& chain = dish.foodItem->processIds;
    const bool isAtLastStation = !chain.empty() && (dish.nextPID == chain.back() || chain == std::vector{0});
    return dish.isCooked() || (dish.currentFoodState == ckFoodItem::iStates::COOKING && isAtLastStation);
}

}  // namespace

std::vector<std::string> readFoodPrioritySwitch() {
    const std::string text = ckFireCompleteTask::text("FoodPriorityDisable");
    if (formats::trimmed(text).empty()) {
        engine::log("Found null fp");
        return {regularCuisineCount, priorityOff};
    }
    return formats::split(text, ',');
}

bool CheckFoodPriorityDisable(const std::vector<std::string>& fphandleCuisineWise) {
    if (play::isIn(EnumCusine::SpecialEventCuisine)) {
        return false;
    }
    const auto cuisine = static_cast<std::size_t>(cuisineIndex(ckGameController::CurrentCusine()));
    // A list that is too short leaves priority on: with two entries, the cuisine at index 2 gets
    // false.
    if (cuisine >= fphandleCuisineWise.size()) {
        engine::log("getting excep at check food priority ");
        return false;
    }
    return fphandleCuisineWise.at(cuisine) == priorityOff;
}

// The second scan is stricter than the first, so a raw dish counts on firstObjects but not
// elsewhere.
Dishes StationList::around(const Objects& firstObjects) {
    StationList list;
    list.FetchFoodItemListInStation(firstObjects, false);
    list.StationWise(true);
    return list.stationAlreadyList;
}

Dishes StationList::MakeFoodItemListInProcess() {
    StationList list;
    list.StationWise(false);
    return list.stationAlreadyList;
}

StationList::Objects StationList::stationsOfProcess(int processID) {
    Objects stations;
    for (const auto& station : kitchen().processingStations) {
        if (station && station->processID == processID) {
            stations.emplace_back(station->object());
        }
    }
    return stations;
}

void StationList::StationWise(bool onlyCompletedItem) {
    FetchFoodItemListInStation(kitchen().warmingStationSpace, onlyCompletedItem);
    for (const auto& station : kitchen().processingStations) {
        if (station) {
            CheckFoodItemInChild(station->object(), onlyCompletedItem);
        }
    }
    FetchFoodItemListInStation(kitchen().chopperStorage, onlyCompletedItem);
    FetchFoodItemListInStation(kitchen().kessaStorage, onlyCompletedItem);
}

void StationList::FetchFoodItemListInStation(const Objects& holders, bool cookedFood) {
    for (const auto& holder : holders) {
        if (holder) {
            CheckFoodItemInChild(*holder, cookedFood);
        }
    }
}

void StationList::CheckFoodItemInChild(const engine::Object& holder, bool cookedFood) {
    const auto dish = firstDishIn(holder);
    // A dish met again in a later scan is skipped, so it is listed once.
    if (dish && (cookedFood ? isCookedOrAboutToBe(*dish) : !dish->isBurnt()) &&
        std::ranges::count(stationAlreadyList, dish) == 0) {
        stationAlreadyList.push_back(dish);
    }
}

}  // namespace zestora
