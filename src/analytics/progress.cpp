/*
 * Tells how far the player has come through the cuisines, from the highest completed level in
 * each.
 */
#include "analytics/progress.h"

#include "core/game/game_controller.h"

namespace zestora {

Progress Progress::ofPlayer() {
    const PlayerData& player = *ckGameController::playerDaya;
    return {{player.cuisine1MaxCompletedLevel, player.cuisine2MaxCompletedLevel, player.cuisine3MaxCompletedLevel,
             player.cuisine4MaxCompletedLevel}};
}

// Searches from the end: levels 40, 0, 5, 0 give index 2, while unbrokenCuisineIndex stops at the
// gap and gives 0.
int Progress::lastCuisineIndex() const {
    int index = regularCuisineCount - 1;
    while (index > 0 && completedLevels.at(index) <= 0) {
        --index;
    }
    return index;
}

int Progress::unbrokenCuisineIndex() const {
    int index = 0;
    while (index + 1 < regularCuisineCount && completedLevels.at(index + 1) != 0) {
        ++index;
    }
    return index;
}

}  // namespace zestora
