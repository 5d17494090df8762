/*
 * Moves a pooled effect frame by frame until it is near its target, then returns it to the pool.
 * Each `FlyToPos` builds a route and passes it to `launch`, which places the effect and runs the
 * route as its only flight.
 */
#include "ui/framework/fly_to_pos.h"

#include "engine/engine.h"
#include "kitchen/effects/vfx_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UIFlyToPos);

namespace {

constexpr float arrivalDistance = 0.2f;

engine::Vec3 flat(engine::Vec2 point) {
    return {point, 0};
}

}  // namespace

void UIFlyToPos::describe(formats::Fields<UIFlyToPos>& field) {
    field("flySpeed", &UIFlyToPos::flySpeed);
}

engine::Ref<UIFlyToPos> UIFlyToPos::take(const std::string& effectName, engine::Vec3 position) {
    const auto effect = ckVFXController::PlayEffects(effectName, position);
    // Also empty when the effect carries no `UIFlyToPos`.
    return effect ? effect->find<UIFlyToPos>() : nullptr;
}

void UIFlyToPos::FlyToPos(engine::Vec2 start, engine::Vec2 target) {
    launch(flat(start), flyStraight([target] { return target; }, 0));
}

void UIFlyToPos::FlyToPos(engine::Vec2 start, engine::Ref<engine::Object> target, int feedbackID) {
    // The position is read anew on each call, which is what lets the flight follow a moving
    // target.
    launch(flat(start), flyStraight([target] { return engine::Vec2(target->position()); }, feedbackID));
}

void UIFlyToPos::FlyToPos(const engine::Object& start, engine::Ref<engine::Object> end) {
    launch(start.position(), flyCurved(std::move(end)));
}

void UIFlyToPos::DestroySelf() {
    ckVFXController::vfxController->PoolObject(object());
}

void UIFlyToPos::launch(engine::Vec3 start, engine::Routine route) {
    // A piece launched again in mid-flight would otherwise be pulled by two routes at once.
    flight.stop();
    object().setPosition(start);
    flight = startRoutine(std::move(route));
}

engine::Routine UIFlyToPos::flyStraight(std::function<engine::Vec2()> target, int feedbackID) {
    while (!hasReached(target())) {
        object().setPosition(engine::moveTowards(object().position(), flat(target()), flySpeed * engine::deltaTime()));
        co_await engine::nextFrame();
    }
    if (feedbackID != 0) {
        uiRoot().hud->PlayFeedback(feedbackID);
    }
    DestroySelf();
}

engine::Routine UIFlyToPos::flyCurved(engine::Ref<engine::Object> end) {
    while (!hasReached(end->position())) {
        // A fraction of the remaining way, not a distance: speed 5 and a frame of 0.02 s give 0.1.
        // The steps shrink towards the end, so arrival relies on `arrivalDistance`.
        const float share = flySpeed * engine::deltaTime();
        object().setPosition(engine::slerp(flat(object().position()), flat(end->position()), share));
        co_await engine::nextFrame();
    }
    DestroySelf();
}

bool UIFlyToPos::hasReached(engine::Vec2 target) const {
    // Depth is ignored, as both points are compared in two dimensions.
    return engine::distance(engine::Vec2(object().position()), target) <= arrivalDistance;
}

}  // namespace zestora
