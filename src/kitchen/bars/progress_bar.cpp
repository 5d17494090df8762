/*
 * Runs a station's timer as coroutines that recolour and fill one image frame by frame.
 * `StartCooking` runs a green phase and then a red one, `StartProgress` a green phase alone, and
 * both finish in `Stop`, which fires the closing animation and hides the parent object. The
 * run-once flags limit the jitter and closing triggers to one for each time the bar is enabled.
 */
#include "kitchen/bars/progress_bar.h"

#include "actors/power_up_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

constexpr engine::Color cookingColor{0, 1, 0};
constexpr engine::Color burningColor{1, 0, 0};

// In a lesson the red bar creeps ever more slowly and stops short of the end.
constexpr float lessonSlowdown = 1.0f / 150;
constexpr float lessonFillLimit = 0.8f;

}  // namespace

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::describe(formats::Fields<ProgressBar>& field) {
    field("spriteImage", &ProgressBar::spriteImage);
    field("isSoupStation", &ProgressBar::isSoupStation);
}

void ProgressBar::onEnable() {
    // The animator sits on the parent or may be absent, in which case `trigger` does nothing.
    animator = object().parent()->find<engine::Animator>();
    runOnce = true;
    runOutAnimOnce = true;
    if (ckPowerUpController::instance && ckPowerUpController::instance->isCookingBoost) {
        trigger("TimerPulsingTrigger");
    }
}

void ProgressBar::StartCooking(float cTime, float bTime) {
    fillTime = cTime;
    burningtime = bTime;
    noBurnTutorial = false;
    startRoutine(cookThenBurn());
}

void ProgressBar::StartProgress(float cTime, bool isDrink) {
    fillTime = cTime;
    startRoutine(fillOnce(isDrink));
}

engine::Routine ProgressBar::cookThenBurn() {
    spriteImage->color = cookingColor;
    float begun = engine::time();
    while (engine::time() < begun + fillTime) {
        spriteImage->fillAmount = (engine::time() - begun) / fillTime;
        co_await engine::nextFrame();
        if (play::isHeld()) {
            // Moving the start along with the clock freezes the fill. With a start at 100, a
            // `fillTime` of 10 and 3 seconds held, the phase ends at 113 instead of 110.
            begun += engine::deltaTime();
        }
    }
    // Passes the planned end rather than the current time, so the last frame's overshoot counts
    // towards the red phase.
    co_await burn(begun + fillTime);
}

engine::Routine ProgressBar::burn(float begun) {
    float filled = 0;
    // A burning time of 5 gives 0.2 of the bar a second. Zero would divide by zero, so the rate is
    // then 0.
    float rate = burningtime > 0 ? 1 / burningtime : 0;
    while (true) {
        if (ckPowerUpController::instance->isNoBurn) {
            if (isSoupStation) {
                break;
            }
            // The loop goes on and `begun` is not moved, so burning time keeps running out behind
            // the full green bar.
            StopProgress();
        } else if (engine::time() >= begun + burningtime && !noBurnTutorial) {
            break;
        } else {
            if (std::exchange(runOnce, false)) {
                BurningTimerJitter();
            }
            spriteImage->color = burningColor;
            spriteImage->fillAmount = noBurnTutorial ? std::min(filled, lessonFillLimit) : filled;
        }
        co_await engine::nextFrame();
        if (play::isHeld()) {
            begun += engine::deltaTime();
        } else {
            // The fill is summed up rather than derived from `begun`, because in a lesson the rate
            // changes from frame to frame.
            filled += engine::deltaTime() * rate;
        }
        if (noBurnTutorial) {
            // Applied per frame, so the fill approaches 150 times its first step. At 60 frames a
            // second, a burning time of 5 tends to 0.5, while 2 would tend to 1.25 and meets the
            // 0.8 limit.
            rate -= rate * lessonSlowdown;
        }
    }
    Stop();
}

engine::Routine ProgressBar::fillOnce(bool isDrink) {
    spriteImage->color = cookingColor;
    float begun = engine::time();
    while (engine::time() < begun + fillTime) {
        spriteImage->fillAmount = (engine::time() - begun) / fillTime;
        co_await engine::nextFrame();
        if (play::isPaused()) {
            begun += engine::deltaTime();
        }
    }
    if (isDrink) {
        // Raised before `Stop`, so listeners run before the bar's parent is hidden.
        onDrinkDone.raise();
    }
    Stop();
}

void ProgressBar::Stop() {
    TimerOut();
    DisableProgressBar();
}

void ProgressBar::StopProgress() {
    spriteImage->color = cookingColor;
    spriteImage->fillAmount = 1;
}

void ProgressBar::TimerOut() {
    if (std::exchange(runOutAnimOnce, false)) {
        trigger("TimerOutTrigger");
    }
}

void ProgressBar::BurningTimerJitter() {
    trigger("TimerJitterTrigger");
}

void ProgressBar::DisableProgressBar() {
    object().parent()->setActive(false);
}

void ProgressBar::trigger(const std::string& name) {
    if (animator) {
        animator->setTrigger(name);
    }
}

}  // namespace zestora
