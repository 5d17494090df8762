/*
 * Animates a button's drawn scale and fires its actions after a release. Presses, releases and
 * `PopOut` each start a routine that writes `shownScale` frame by frame, and `decorate` applies it
 * to the drawn axes. Only one routine may write it at a time, so the running one is stopped before
 * the next starts.
 */
#include "ui/framework/widgets/button_animate.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_area.h"

namespace zestora {

ENGINE_COMPONENT(UIButtonAnimate);

namespace {
constexpr float clickEventDelay = 0.2f;
constexpr float settledDistance = 0.001f;
}  // namespace

void UIButtonAnimate::describe(formats::Fields<UIButtonAnimate>& field) {
    field("minScale", &UIButtonAnimate::minScale);
    field("maxScale", &UIButtonAnimate::maxScale);
    field("transitionTime", &UIButtonAnimate::transitionTime);
    field("curveSpeed", &UIButtonAnimate::curveSpeed);
    field("popCurve", &UIButtonAnimate::popCurve);
    field("onClickEvents", &UIButtonAnimate::onClickEvents);
}

void UIButtonAnimate::expose(engine::Operations<UIButtonAnimate>& operation) {
    operation("PopOut", &UIButtonAnimate::PopOut);
}

void UIButtonAnimate::PopOut() {
    scaling.stop();
    scaling = startRoutine(pop());
}

void UIButtonAnimate::decorate(engine::Appearance& appearance) const {
    appearance.toWorld.xAxis *= shownScale.x;
    appearance.toWorld.yAxis *= shownScale.y;
}

void UIButtonAnimate::onDisable() {
    scaling.stop();
    // A stopped routine would leave the scale halfway, so the button is put at its resting size,
    // without leftover speed, for when it is next enabled.
    shownScale = minScale;
    refVelocity = engine::Vec3(0);
}

void UIButtonAnimate::onPointerDown(const engine::Pointer&) {
    if (isInteractable()) {
        scaling.stop();
        scaling = startRoutine(scaleTo(maxScale));
    }
}

void UIButtonAnimate::onPointerUp(const engine::Pointer& pointer) {
    // Also a button that was switched off while it was held goes back to its size.
    scaling.stop();
    scaling = startRoutine(scaleTo(minScale));
    // A cancelled pointer shrinks the button but fires nothing.
    if (isInteractable() && !pointer.cancelled && !onClickEvents.empty()) {
        invoke(&UIButtonAnimate::InvokeFunction, clickEventDelay);
    }
}

bool UIButtonAnimate::isInteractable() const {
    return object().get<engine::Button>().interactable;
}

engine::Routine UIButtonAnimate::scaleTo(engine::Vec3 goal) {
    while (engine::distance(shownScale, goal) > settledDistance) {
        // `refVelocity` outlives the routine, so a release in the middle of swelling turns the
        // motion round from its present speed instead of from a standstill.
        shownScale = engine::smoothDamp(shownScale, goal, refVelocity, transitionTime, engine::stepSeconds);
        co_await engine::nextFrame();
    }
    // The loop ends within 0.001 of the goal, and this closes the rest.
    shownScale = goal;
}

engine::Routine UIButtonAnimate::pop() {
    float timer = 0;
    while (timer <= 1) {
        shownScale = {engine::Vec2(popCurve.evaluate(timer)), 1};
        // At the default `curveSpeed` of 5 the timer goes from 0 to 1 in about 0.2 s.
        timer += curveSpeed * engine::stepSeconds;
        co_await engine::nextFrame();
    }
    // The last step seldom lands on 1, so the curve's end is set outright.
    shownScale = {engine::Vec2(popCurve.evaluate(1)), 1};
}

void UIButtonAnimate::InvokeFunction() {
    engine::runActions(onClickEvents);
}

}  // namespace zestora
