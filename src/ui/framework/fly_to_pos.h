#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zestora {

/// Flies a pooled effect to a target in the world, and gives it back to the pool when it arrives.
class UIFlyToPos final : public engine::Component {
public:
    static void describe(formats::Fields<UIFlyToPos>& field);

    /// Takes an effect from the pool and places it. Empty when the pool has run out: skip that piece.
    static engine::Ref<UIFlyToPos> take(const std::string& effectName, engine::Vec3 position);

    float flySpeed = 5;  ///< world units a second

    void FlyToPos(engine::Vec2 start, engine::Vec2 target);
    /// Follows a target that may move. A `feedbackID` other than 0 pulses the HUD on arrival.
    void FlyToPos(engine::Vec2 start, engine::Ref<engine::Object> target, int feedbackID = 0);
    /// Along a curve.
    void FlyToPos(const engine::Object& start, engine::Ref<engine::Object> end);
    void DestroySelf();

private:
    void launch(engine::Vec3 start, engine::Routine route);
    engine::Routine flyStraight(std::function<engine::Vec2()> target, int feedbackID);
    engine::Routine flyCurved(engine::Ref<engine::Object> end);
    bool hasReached(engine::Vec2 target) const;

    engine::RoutineHandle flight;
};

}  // namespace zestora
