/*
 * Small components that move, size or animate their object from `update`, each on its own.
 * Movement is multiplied by the frame's time, so its speed does not depend on the frame rate.
 */
#include "ui/framework/widgets/movers.h"

#include "engine/anim/animator.h"

namespace zestora {

ENGINE_COMPONENT(Rotate);
ENGINE_COMPONENT(translet);
ENGINE_COMPONENT(UIEditorAnimate);
ENGINE_COMPONENT(UIIntact);

namespace {
constexpr float degreesPerSecond = 100;
constexpr float chaseSpeed = 18;
constexpr float chaseDrop = 5;
constexpr float followerHeight = 1000;
}  // namespace

void Rotate::update() {
    object().localRotation.y += degreesPerSecond * engine::deltaTime();
}

void translet::describe(formats::Fields<translet>& field) {
    field("target", &translet::target);
}

void translet::update() {
    // The goal lies 5 units under the target and at z 0, whatever the target's depth.
    const engine::Vec3 goal{target->position().x, target->position().y - chaseDrop, 0};
    object().setPosition(engine::moveTowards(object().position(), goal, chaseSpeed * engine::deltaTime()));
}

void UIEditorAnimate::describe(formats::Fields<UIEditorAnimate>& field) {
    field("isPlaying", &UIEditorAnimate::isPlaying);
}

void UIEditorAnimate::update() {
    // Without an animator the flag stays false and the search is repeated next frame. A scene that
    // sets `isPlaying` beforehand prevents the trigger.
    if (const auto animator = object().find<engine::Animator>(); animator && !isPlaying) {
        animator->setTrigger("Play");
        isPlaying = true;
    }
}

void UIIntact::describe(formats::Fields<UIIntact>& field) {
    field("intactWith", &UIIntact::intactWith);
    field("intact", &UIIntact::intact);
    field("inNegative", &UIIntact::inNegative);
}

void UIIntact::update() {
    const float width = intactWith->size().x;
    if (intact == Intact::Height) {
        // For a width of 300 this gives x = 300, or -300 with `inNegative`; y is reset to 0 each
        // frame.
        object().rect().anchoredPosition = {inNegative ? -width : width, 0};
    } else {
        object().rect().sizeDelta = {width, followerHeight};
    }
}

}  // namespace zestora
