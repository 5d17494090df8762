/*
 * Hangs onto a playthrough's step callback to draw the game and time it. In real time onStep()
 * draws, records a Frame and sleeps until the next step is due; in fast forward it draws one step
 * in so many and records nothing. The times kept between calls mark where the next frame begins.
 */
#include "bench/window/audience.h"

#include "app/main_loop.h"
#include "app/screen_size.h"
#include "bench/window/process.h"
#include "engine/base/frame_meter.h"
#include "engine/base/time.h"

#include <chrono>
#include <thread>

namespace bench {

Audience::Audience(drive::Playthrough& playthrough)
    : playthrough(playthrough), application(playthrough.prepare()),
      window({.title = "Zestora benchmark", .size = zestora::parseScreenSize(playthrough.options.size)}) {
    zestora::moveIn(application, window);
    playthrough.afterEachStep = [this] { onStep(); };
    frameBegan = nextStepDue = processAge();
}

Audience::~Audience() {
    // The callback holds this object's address, and the playthrough outlives it.
    playthrough.afterEachStep = nullptr;
}

/// Keeps time as the game's own loop does: after a slow frame, the steps that are owed run without a picture.
void Audience::onStep() {
    if (stride > 0) {
        if (engine::frameCount() % stride == 0) {
            draw();
        }
        return;
    }
    // Limits the debt: lateness beyond longestCatchUp is forgotten, not made up.
    nextStepDue = std::max(nextStepDue + engine::stepSeconds, frameBegan - zestora::longestCatchUp);
    // An owed step leaves frameBegan and workedBefore alone, so its time counts towards the next
    // frame drawn.
    if (nextStepDue <= frameBegan) {
        return;
    }
    const double stepped = processAge();
    const double stepWorked = threadSeconds();
    draw();
    const double drawn = processAge();
    engine::frameMeter().count(drawn - std::exchange(lastDrawn, drawn));
    frames.push_back({.stepping = (stepped - frameBegan) * 1000,
                      .drawing = (drawn - stepped) * 1000,
                      .working = (threadSeconds() - workedBefore) * 1000,
                      .stepWorking = (stepWorked - workedBefore) * 1000,
                      .costs = engine::FrameCosts::current()});
    if (firstFrame == 0) {
        firstFrame = drawn;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(nextStepDue - drawn));
    frameBegan = processAge();
    workedBefore = threadSeconds();
}

void Audience::draw() {
    window.pollEvents(application.world);
    window.present();
}

}  // namespace bench
