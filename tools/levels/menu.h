#pragma once

#include "core/level/level.h"
#include "levels/plan.h"

namespace levels {

/// Something that a customer can ask for.
struct MenuItem {
    enum class Kind { Dish, Combo, Drink };
    using Flag = bool zestora::DrinkProablity::*;

    Kind kind = Kind::Dish;
    int from = 1;               ///< the first level that may order it
    int steps = 1;              ///< stations on its way
    bool hasLesson = true;      ///< at that level
    zestora::LevelData line;    ///< orders it by itself
    Flag besideDish = nullptr;  ///< orders a drink, a soup or momos on another item's line
};

/// In the order of the catalogue's slots, with the drink station's drink last.
std::vector<MenuItem> readMenu(const drive::Kitchen& kitchen, const Plan& plan);

}  // namespace levels
