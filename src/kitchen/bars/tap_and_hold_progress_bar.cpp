/*
 * Moves a slider by a fixed step per frame while a press lasts, and back to zero after it.
 * `RunProgress` selects rising; `stopOnThresold` records the release and, once rising has ended,
 * keeps the sinking going.
 */
#include "kitchen/bars/tap_and_hold_progress_bar.h"

#include "engine/ui/slider.h"

namespace zestora {

namespace {

constexpr float stepPerFrame = 0.02f;
constexpr float pressValue = 0.1f;
constexpr float threshold = 0.2f;  ///< even the shortest tap gets this far
constexpr float releasedFull = 0.95f;

}  // namespace

ENGINE_COMPONENT(TapAndHoldProgressBar);

void TapAndHoldProgressBar::describe(formats::Fields<TapAndHoldProgressBar>& field) {
    field("TSlider", &TapAndHoldProgressBar::TSlider);
}

void TapAndHoldProgressBar::StartProgressBar() {
    TSlider->setValue(pressValue);
    RunProgress = true;
    stopOnThresold = false;
}

void TapAndHoldProgressBar::StopPregressBar() {
    stopOnThresold = true;
    if (TSlider->value() >= 1) {
        // `update` does not call `rise` at a full slider, and only `rise` clears `RunProgress`.
        // Dropping below 1 lets the next update end the rise and begin to sink.
        TSlider->setValue(releasedFull);
    }
}

void TapAndHoldProgressBar::Enable() {
    TSlider->setValue(0);
}

void TapAndHoldProgressBar::update() {
    if (RunProgress && TSlider->value() < 1) {
        rise();
    }
    if (!RunProgress && stopOnThresold) {
        sink();
    }
}

void TapAndHoldProgressBar::rise() {
    if (TSlider->value() < threshold) {
        TSlider->setValue(TSlider->value() + stepPerFrame);
    }
    // A release is not looked at below the threshold, so a short tap still climbs from 0.1 to 0.2,
    // in about five frames.
    if (TSlider->value() < threshold) {
        return;
    }
    if (stopOnThresold) {
        RunProgress = false;
    } else {
        TSlider->setValue(TSlider->value() + stepPerFrame);
    }
}

void TapAndHoldProgressBar::sink() {
    TSlider->setValue(std::max(TSlider->value() - stepPerFrame, 0.0f));
    // Clears itself at zero, which ends the sinking.
    stopOnThresold = TSlider->value() > 0;
}

}  // namespace zestora
