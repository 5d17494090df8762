#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Looks at the world from its object's position. Screen points are pixels from the top left.
class Camera final : public Component {
public:
    static void describe(formats::Fields<Camera>& field);

    /// The camera that was enabled last; empty when none is running.
    static Ref<Camera> main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return halfHeight; }
    void setOrthographicSize(float size);

    /// Width over height.
    float aspect() const;

    Box view() const;
    Vec3 screenToWorld(Vec2 pixel) const;  ///< at z = 0
    Vec2 worldToScreen(Vec3 point) const;
    Vec2 worldToViewport(Vec3 point) const;  ///< (0, 0) at the bottom left, (1, 1) at the top right

    static constexpr float defaultSize = 5;

    bool blur = false;  ///< blurs the world and leaves the layers over it sharp

private:
    void onEnable() override;
    void onDisable() override;

    float halfHeight = defaultSize;
};

/// What the main camera sees; without one, what a default camera at the origin would.
Box mainView();
Affine worldToScreen();

/// Raised when the main camera or its size changes.
Event<>& onViewChanged();

}  // namespace engine
