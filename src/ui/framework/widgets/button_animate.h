#pragma once

#include "engine/anim/curve.h"
#include "engine/draw/stage.h"
#include "engine/ui/pointer.h"

namespace zestora {

/// Swells a button while it is held, also in a pause. Only the look is scaled, so an animator may move the button too.
class UIButtonAnimate final : public engine::Modifier, public engine::PointerHandler {
public:
    static void describe(formats::Fields<UIButtonAnimate>& field);
    static void expose(engine::Operations<UIButtonAnimate>& operation);

    /// Scales along `popCurve`.
    void PopOut();

    engine::Vec3 scale() const { return shownScale; }
    void decorate(engine::Appearance& appearance) const override;

private:
    void onDisable() override;
    void onPointerDown(const engine::Pointer&) override;
    void onPointerUp(const engine::Pointer& pointer) override;

    bool isInteractable() const;
    engine::Routine scaleTo(engine::Vec3 goal);
    engine::Routine pop();
    void InvokeFunction();

    engine::Vec3 minScale{1};
    engine::Vec3 maxScale{1};
    float transitionTime = 0.2f;
    float curveSpeed = 5;
    engine::Curve popCurve;
    std::vector<engine::Action> onClickEvents;  ///< fire 0.2 s of game time after the release, so never in a pause

    engine::Vec3 shownScale{1};
    engine::Vec3 refVelocity{0};
    engine::RoutineHandle scaling;
};

}  // namespace zestora
