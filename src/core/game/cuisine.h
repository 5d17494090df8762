#pragma once

#include "formats/fields.h"

namespace zestora {

enum class EnumCusine { Northen = 1, Southern, Coastal, IndoChiense, SpecialEventCuisine };
FORMATS_ENUM(EnumCusine, Northen, Southern, Coastal, IndoChiense, SpecialEventCuisine);

/// The cuisines of the world map; the festival kitchen comes after them.
inline constexpr int regularCuisineCount = 4;

/// A cuisine's position in per-cuisine lists.
constexpr int cuisineIndex(EnumCusine cuisine) {
    return static_cast<int>(cuisine) - 1;
}

constexpr EnumCusine cuisineAt(int index) {
    return static_cast<EnumCusine>(index + 1);
}

}  // namespace zestora
