#pragma once

#include "analytics/analytics_manager.h"

namespace zestora {

// Each market lesson's id is also the Northern level after which it is given.
inline constexpr int applianceLesson = 2;
inline constexpr int foodLesson = 3;
inline constexpr int decorLesson = 10;

/// Reports a step of that lesson, if it is the one that the player is at.
void reportLessonStep(int lesson, Screens::Name screen);

}  // namespace zestora
