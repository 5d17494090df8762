#pragma once

#include "core/game/game_controller.h"
#include "core/ports/tutorial.h"

namespace zestora {

// Questions about the running level that the chef, the customers and the tables all ask.

inline bool isKitchen(EnumCusine cuisine) {
    return ckGameController::CurrentCusine() == cuisine;
}

inline bool isGameState(GameState state) {
    return ckGameController::controller->gameState == state;
}

inline bool isInLesson() {
    return isGameState(GameState::TutorialIngame);
}

/// Customers arrive and lose patience only while this holds.
inline bool isServiceRunning() {
    return isGameState(GameState::InGame) && !ports::tutorial().isTrashTutorial;
}

/// The lesson that teaches holding a customer, in which the chef takes no taps.
inline bool isInTapAndHoldLesson() {
    constexpr int lessonLevel = 3;
    return isInLesson() && isKitchen(EnumCusine::Northen) &&
           ckGameController::CuisineInfo().currentLevel == lessonLevel;
}

}  // namespace zestora
