#pragma once

#include "formats/date_time.h"

#include <cstdint>
#include <functional>

namespace engine {

/// The game steps 60 times a second, whatever the screen does.
inline constexpr float stepSeconds = 1.0f / 60;

/// Game time in seconds since launch. Stands still while the time scale is 0.
float time();

/// The game time that this frame adds; 0 in a pause.
float deltaTime();

/// Seconds of frames since launch, pauses included.
double realTime();

std::int64_t frameCount();

/// Takes effect from the next frame.
void setTimeScale(float scale);
float timeScale();

/// The wall clock. It is injected, so tests can set it; never ask the system.
formats::DateTime nowUtc();
formats::DateTime now();  ///< local

/// Runs `work` at the start of the next frame, also in a pause, under the failure guard.
void post(std::function<void()> work);

}  // namespace engine
