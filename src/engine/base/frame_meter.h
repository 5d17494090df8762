#pragma once

#include "engine/base/system.h"

#include <cstdint>

namespace engine {

/// Counts the frames that reach the screen. The game steps at a fixed rate, so its own clocks cannot tell how fast
/// it is drawn. Without a window everything stays 0.
struct FrameMeter {
    std::int64_t frames = 0;
    double seconds = 0;
    float lastFrameSeconds = 0;

    /// For the main loop, after each frame that it has drawn.
    void count(double frameSeconds) {
        ++frames;
        seconds += frameSeconds;
        lastFrameSeconds = static_cast<float>(frameSeconds);
    }
};

inline FrameMeter& frameMeter() {
    return shared<FrameMeter>();
}

}  // namespace engine
