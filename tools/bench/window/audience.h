#pragma once

#include "drive/playthrough.h"
#include "engine/draw/frame_costs.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"

#include <utility>
#include <vector>

namespace bench {

/// Milliseconds. The steps include the bot's thinking, and whatever the game loads or saves.
struct Frame {
    double stepping = 0;
    double drawing = 0;
    double working = 0;      ///< the main thread's processor time, which other programs hardly disturb
    double stepWorking = 0;  ///< of it, in the steps
    engine::FrameCosts costs;

    double total() const { return stepping + drawing; }
};

/// Shows a playthrough in the real window, with sound, and times its frames.
class Audience {
public:
    /// Opens the window. The game must not be launched yet.
    explicit Audience(drive::Playthrough& playthrough);
    ~Audience();

    /// Those since the last call.
    std::vector<Frame> takeFrames() { return std::exchange(frames, {}); }

    /// From now on the game runs as fast as it can, and is drawn, untimed, once in that many steps.
    void fastForward(int stepsPerFrame) { stride = stepsPerFrame; }

    /// Seconds from the start of the process.
    double firstFrameAt() const { return firstFrame; }
    std::string graphicsDeviceName() const { return window.graphicsDeviceName(); }

private:
    void onStep();
    void draw();

    drive::Playthrough& playthrough;
    zestora::Application& application;
    engine::Window window;
    engine::Mixer mixer;
    std::vector<Frame> frames;
    int stride = 0;  ///< 0 in real time
    double firstFrame = 0;
    double frameBegan = 0;
    double lastDrawn = 0;
    double workedBefore = 0;
    double nextStepDue = 0;
};

}  // namespace bench
