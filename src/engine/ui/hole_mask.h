#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/texture.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Covers the object's rectangle with `color` and takes its presses, except in soft-edged holes.
class HoleMask final : public Drawable, public PressTarget, public PressFilter {
public:
    static void describe(formats::Fields<HoleMask>& field);

    void draw(Painter& painter) override;
    Box bounds() const override { return object().localBox(); }
    std::optional<Box> pressArea() const override { return bounds(); }
    bool acceptsPress(Vec2 local) override;

    /// Rect objects. Each active one is cut out: with rounded corners, or as a circle.
    std::vector<Ref<Object>> holes;
    std::vector<Ref<Object>> roundHoles;
    float cornerRadius = 22;
    float softness = 12;  ///< the width of an edge

private:
    struct Hole {
        Vec2 centre;
        Vec2 halfSize;
        float radius;

        float distanceTo(Vec2 point) const;  ///< negative inside
        bool operator==(const Hole&) const = default;
    };

    static Bitmap shade(const Box& area, const std::vector<Hole>& cuts, float edge);
    std::vector<Hole> activeHoles() const;

    std::vector<Hole> drawnHoles;
    Vec2 drawnSize{0};
    Texture drawnShade;
};

}  // namespace engine
