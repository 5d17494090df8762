#pragma once

#include "app/application.h"
#include "engine/sdl/window.h"

namespace zestora {

/// Time that a stall costs beyond this is dropped, so the game never races to catch up.
inline constexpr double longestCatchUp = 0.25;

/// Introduces the two to each other, before the application is launched.
void moveIn(Application& application, engine::Window& window);

/// Plays the application in the window until it is asked to quit: 60 steps a second of real time, and a picture after
/// each batch of steps.
void runMainLoop(Application& application, engine::Window& window);

}  // namespace zestora
