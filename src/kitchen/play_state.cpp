/*
 * Answers questions about the current level and passes lesson progress on to the tutorial. It
 * keeps no state: each answer is read afresh from the game controller, the level configuration or
 * the tutorial port. The combined checks are built from the simple ones, and the reporting
 * functions test for a lesson themselves, so stations call them without asking first.
 */
#include "kitchen/play_state.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"

namespace zestora {

bool play::isIn(EnumCusine cuisine) {
    return ckGameController::CurrentCusine() == cuisine;
}

bool play::isRunning() {
    return ckGameController::controller->isPlaying();
}

bool play::isRegular() {
    return ckGameController::controller->isGameStateInGame();
}

bool play::isPaused() {
    return ckGameController::controller->gameState == GameState::Pause;
}

bool play::isLesson() {
    return ckGameController::controller->isInGameTutorial();
}

bool play::isTapAndHoldLesson() {
    constexpr int lessonLevel = 3;
    return isLesson() && isIn(EnumCusine::Northen) && level() == lessonLevel;
}

// A trash step in regular play stops service although `isRegular` still holds.
bool play::isServiceRunning() {
    return isRegular() && !isTrashStep();
}

bool play::isTrashStep() {
    return ports::tutorial().isTrashTutorial;
}

bool play::isHeld() {
    return isPaused() || isTrashStep();
}

int play::level() {
    return ckGameController::CuisineInfo().currentLevel;
}

void play::completeLessonStep() {
    if (isLesson()) {
        ckTutorialHandler::onProcessComplete.raise();
    }
}

void play::completeLessonOrTrashStep() {
    if (isLesson() || isTrashStep()) {
        ckTutorialHandler::onProcessComplete.raise();
    }
}

// Raises a different event from `completeLessonStep`, so finished work and a completed step remain
// separate signals.
void play::reportStationProcessed() {
    if (isLesson()) {
        ckTutorialHandler::onTutorialStationProcessed.raise();
    }
}

void play::reportNorthernLesson(bool when, std::string_view screen) {
    if (when && isLesson() && isIn(EnumCusine::Northen)) {
        ports::reports().reportScreen(screen);
    }
}

// Compares with the one slot that the level unlocks, so two different slots can't both match.
bool play::unlocksSlot(int slot) {
    return LevelConfigure::instance->currentLevel.foodItemUnlocksID == slot;
}

}  // namespace zestora
