#pragma once

#include "core/game/cuisine.h"

namespace zestora {

/// What the kitchen asks about the level being played.
namespace play {

bool isIn(EnumCusine cuisine);
bool isRunning();  ///< in regular play or in a lesson
bool isPaused();
bool isLesson();

/// Something burnt must be binned first. This can also happen in regular play.
bool isTrashStep();

/// Burn timers and their bars stand still.
bool isHeld();

/// The number of the level being played, as the player's record has it.
int level();

/// Tell a running lesson that the step it asked for is done; the second also answers the trash step.
void completeLessonStep();
void completeLessonOrTrashStep();

/// Tells a running lesson that a station has finished its work.
void reportStationProcessed();

}  // namespace play

}  // namespace zestora
