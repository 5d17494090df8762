#pragma once

#include "core/game/cuisine.h"

namespace zestora {

/// What the stations, the chef and the customers ask about the level being played.
namespace play {

bool isIn(EnumCusine cuisine);
bool isRunning();  ///< in regular play or in a lesson
bool isRegular();
bool isPaused();
bool isLesson();

/// The lesson that teaches holding a customer, in which the chef takes no taps.
bool isTapAndHoldLesson();

/// Customers arrive and lose patience only while this holds.
bool isServiceRunning();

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

/// Sends an analytics screen event for a step of a Northern lesson, if `when` holds.
void reportNorthernLesson(bool when, std::string_view screen);

/// The level introduces the dish in that slot.
bool unlocksSlot(int slot);

/// The slots of the Northern dishes whose lessons are followed step by step.
inline constexpr int alooTikkaSlot = 4;
inline constexpr int paneerTikkaSlot = 6;
inline constexpr int tandooriChickenSlot = 8;

}  // namespace play

}  // namespace zestora
