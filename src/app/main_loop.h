#pragma once

#include "app/application.h"
#include "engine/sdl/window.h"

namespace zestora {

/// Plays the application in the window until it is asked to quit: 60 steps a second of real time, and a picture after
/// each batch of steps.
void runMainLoop(Application& application, engine::Window& window);

}  // namespace zestora
