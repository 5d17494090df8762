#pragma once

#include "core/game/cuisine.h"
#include "core/level/level.h"

namespace zestora {

/// The drinks that an old-dialect level's counts ask for, a record a customer, unshuffled: `specialCount` orders of the
/// premium item, the cuisine's drinks, soups or momos, then plain dishes up to `customers`. Plain drinks beyond that
/// number are cut off; soups and momos are not.
std::vector<DrinkProablity> planDrinks(const Level& level, EnumCusine cuisine, int customers, int specialCount = 0,
                                       int specialDrinkId = 0);

/// Throws `formats::Error` for a level that cannot be played in a kitchen with that many slots.
void checkLevel(const Level& level, EnumCusine cuisine, int slotCount);

}  // namespace zestora
