#pragma once

#include "core/game/cuisine.h"

#include <array>
#include <vector>

namespace zestora {

struct PlayerData;

/// How many levels each cuisine has, by `cuisineIndex`.
inline constexpr std::array<int, regularCuisineCount> totalLevels{60, 60, 96, 96};

/// Records three stars, and every lesson as taken, for all levels up to that one. Later cuisines stay as they are, and
/// so do the counts of levels played and completed.
void completeLevelsUpTo(PlayerData& player, EnumCusine cuisine, int level, const std::vector<int>& uiTutorialIds);

}  // namespace zestora
