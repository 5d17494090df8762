#pragma once

#include "kitchen/dishes.h"

namespace zestora {

// With food priority on, a station takes the held dish of the earliest order that the kitchen is not yet making.

/// The remote switch: an entry for each regular cuisine, in which "1" turns priority off. By default all do.
std::vector<std::string> readFoodPrioritySwitch();

/// Whether priority is off in the open kitchen. In the festival kitchen it never is.
bool CheckFoodPriorityDisable(const std::vector<std::string>& fphandleCuisineWise);

/// Collects the food that is already on its way, from the first dish under each of some objects.
class StationList {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// Whatever is not burnt on `firstObjects`, and what is cooked or about to be anywhere in the kitchen.
    static Dishes around(const Objects& firstObjects);

    /// Whatever is not burnt anywhere in the kitchen.
    static Dishes MakeFoodItemListInProcess();

    static Objects stationsOfProcess(int processID);

private:
    void FetchFoodItemListInStation(const Objects& holders, bool cookedFood);
    void CheckFoodItemInChild(const engine::Object& holder, bool cookedFood);
    void StationWise(bool onlyCompletedItem);

    Dishes stationAlreadyList;
};

}  // namespace zestora
