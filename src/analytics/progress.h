#pragma once

#include "core/game/cuisine.h"

#include <array>

namespace zestora {

/// The player's highest completed level in each cuisine, as events and the ad gates look at it.
struct Progress {
    std::array<int, regularCuisineCount> completedLevels{};

    static Progress ofPlayer();

    /// The last cuisine with a completed level; the first when there is none.
    int lastCuisineIndex() const;
    /// The same, but the search stops before the first later cuisine without one.
    int unbrokenCuisineIndex() const;
};

}  // namespace zestora
