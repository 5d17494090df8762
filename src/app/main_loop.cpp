/*
 * Connects the application to its window and then drives it with fixed steps. The loop keeps a
 * balance of real time owed to the game: settle() adds the time that has passed, and each step
 * pays off engine::stepSeconds. Polling for events doubles as the wait for the next step.
 */
#include "app/main_loop.h"

#include "engine/base/frame_meter.h"
#include "engine/base/time.h"
#include "engine/draw/sprite.h"
#include "engine/sdl/mixer.h"

#include <chrono>

namespace zestora {

namespace {

using Clock = std::chrono::steady_clock;

/// A display that is a hair faster than 60 Hz should still get one step for each picture.
constexpr double stepSlack = 0.002;

/// Minimised, the game wakes only this often.
constexpr double minimisedNap = 0.2;

}  // namespace

void moveIn(Application& application, engine::Window& window) {
    application.world.resize(window.pixelSize());
    application.world.readScenesAside();
    application.services.device.gpuName = window.graphicsDeviceName();
    application.services.links.openAddress = engine::Window::openUrl;
    application.services.links.copyText = engine::Window::setClipboard;
    window.setIcon(engine::Sprite::named("menu/app_icon"));
}

void runMainLoop(Application& application, engine::Window& window) {
    engine::Mixer mixer;
    Clock::time_point last = Clock::now();
    Clock::time_point lastDrawn = last;
    // Starts with one step owed, so the first pass steps and draws without waiting.
    double owed = engine::stepSeconds;
    const auto settle = [&] {
        const Clock::time_point now = Clock::now();
        owed = std::min(owed + std::chrono::duration<double>(now - std::exchange(last, now)).count(), longestCatchUp);
    };

    while (!application.world.isQuitRequested()) {
        settle();
        window.pollEvents(application.world,
                          window.isMinimised() ? minimisedNap : std::max(0.0, engine::stepSeconds - stepSlack - owed));
        mixer.setBackground(window.isInBackground());
        settle();
        // An event can end the wait early; then nothing is due, and no picture is drawn.
        if (owed + stepSlack < engine::stepSeconds) {
            continue;
        }
        // The slack may leave the balance slightly negative, which the next wait makes up. At 60
        // steps a second, 0.015 s owed is enough for a step and leaves about -0.0017; a full 0.25
        // s gives 15 steps.
        for (; owed + stepSlack >= engine::stepSeconds; owed -= engine::stepSeconds) {
            application.step();
        }
        engine::guarded("drawing", [&window] { window.present(); });
        engine::frameMeter().count(std::chrono::duration<double>(last - std::exchange(lastDrawn, last)).count());
    }
    application.world.quit();
}

}  // namespace zestora
