#pragma once

#include "core/game/cuisine.h"

#include <array>
#include <string>

namespace drive {

/// One of the six kitchens, as the tools name it.
struct Kitchen {
    std::string_view name;
    std::string_view catalogue;
    zestora::EnumCusine cuisine;
    int levelCount;
    std::string_view card;  ///< its object on the cuisine screen; the festival has none

    bool isNewSouthern() const { return name == "south2"; }
    bool isFestival() const { return cuisine == zestora::EnumCusine::SpecialEventCuisine; }
    std::size_t cuisineIndex() const { return static_cast<std::size_t>(cuisine) - 1; }
};

inline constexpr std::array<Kitchen, 6> kitchens{{
    {"north", "catalogues/north", zestora::EnumCusine::Northen, 60, "NorthernDelight"},
    {"south", "catalogues/south", zestora::EnumCusine::Southern, 60, "SouthernDelight"},
    {"south2", "catalogues/south2", zestora::EnumCusine::Southern, 60, "SouthernDelight"},
    {"coastal", "catalogues/coastal", zestora::EnumCusine::Coastal, 96, "CoastalDelight"},
    {"indochina", "catalogues/indochina", zestora::EnumCusine::IndoChiense, 96, "IndoChinese"},
    {"festival", "catalogues/north", zestora::EnumCusine::SpecialEventCuisine, 7, ""},
}};

/// The Northern level.
inline constexpr int festivalOpensAfter = 24;

/// Throws for an unknown name.
const Kitchen& kitchenNamed(std::string_view name);

/// JSON to merge into the player record: the kitchen is open, that many of its levels are won with three stars, their
/// lessons are learnt, and nothing is bought.
std::string progressRecord(const Kitchen& kitchen, int levelsWon);

/// The same for a kitchen in which every upgrade is bought.
std::string fullyUpgradedRecord(const Kitchen& kitchen);

}  // namespace drive
