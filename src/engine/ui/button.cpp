/*
 * Remembers a press as a flag and the time it last changed, and works out the dip from these two
 * at each drawing, without an update step. Clicks arrive separately through `click`, which other
 * code can call as well.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_area.h"

namespace engine {
namespace {

constexpr double dipSeconds = 0.08;

Ref<Button> lastPressedButton;

}  // namespace

ENGINE_COMPONENT(Button);

void Button::describe(formats::Fields<Button>& field) {
    field("onClick", &Button::onClick);
    field("interactable", &Button::interactable);
    field("pressedScale", &Button::pressedScale);
    field("disabledSprite", &Button::disabledSprite);
    field("disabledColor", &Button::disabledColor);
}

Ref<Button> Button::lastPressed() {
    return lastPressedButton;
}

void Button::click() {
    if (!interactable) {
        return;
    }
    lastPressedButton = this;
    onClicked();
    clicked.raiseAfter([this] { runActions(onClick); });
}

void Button::onPointerDown(const Pointer&) {
    if (interactable) {
        lastPressedButton = this;
        held = true;
        changedAt = realTime();
    }
}

void Button::onPointerUp(const Pointer&) {
    // Only an accepted press can end here; a release without one would otherwise show the button
    // at full depth.
    if (std::exchange(held, false)) {
        changedAt = realTime();
    }
}

void Button::onDisable() {
    held = false;
    changedAt = -1;
}

void Button::decorate(Appearance& appearance) const {
    const float progress = clamp01(static_cast<float>((realTime() - changedAt) / dipSeconds));
    const float depth = held ? progress : 1 - progress;
    if (depth > 0) {
        const float scale = lerp(1.0f, pressedScale, depth);
        // Scaling alone would move the centre, so it is shifted back: at scale 0.94 a centre at 50
        // lands on 47, and the shift adds 3.
        const Vec2 shift = object().localBox().centre() * (1 - scale);
        appearance.toWorld = appearance.toWorld * Affine{{scale, 0}, {0, scale}, {shift, 0}};
    }
}

}  // namespace engine
