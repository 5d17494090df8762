/*
 * Keeps one rectangle, `view`, and derives the width, the height and nine named points from it.
 * The point getters pass fractions of the box to `point`, so they follow `view` as soon as it
 * changes, with nothing cached beside it.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zestora {

/// Makes its camera see a fixed number of units across or from top to bottom, and names the corners of that view.
class ViewportHandler final : public engine::Component {
public:
    enum class Constraint { Landscape, Portrait };

    static void describe(formats::Fields<ViewportHandler>& field);

    static inline engine::Ref<ViewportHandler> Instance;

    void ComputeResolution();

    float Width() const { return view.size().x; }
    float Height() const { return view.size().y; }
    engine::Vec3 BottomLeft() const { return point(0, 0); }
    engine::Vec3 BottomCenter() const { return point(0.5f, 0); }
    engine::Vec3 BottomRight() const { return point(1, 0); }
    engine::Vec3 MiddleLeft() const { return point(0, 0.5f); }
    engine::Vec3 MiddleCenter() const { return point(0.5f, 0.5f); }
    engine::Vec3 MiddleRight() const { return point(1, 0.5f); }
    engine::Vec3 TopLeft() const { return point(0, 1); }
    engine::Vec3 TopCenter() const { return point(0.5f, 1); }
    engine::Vec3 TopRight() const { return point(1, 1); }

private:
    void onCreate() override;
    // Both arguments are fractions of the box, counted from `view.min`. With min (-4, -3) and size
    // (8, 6), point(0.5, 1) gives (-4 + 4, -3 + 6) = (0, 3), and z is 0.
    engine::Vec3 point(float across, float up) const { return {view.min + view.size() * engine::Vec2(across, up), 0}; }

    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;
    engine::Box view;
};

FORMATS_ENUM(ViewportHandler::Constraint, Landscape, Portrait);

}  // namespace zestora
