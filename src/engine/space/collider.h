#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A box in its object's space that taps can hit while the component is running.
class Collider final : public Component {
public:
    static void describe(formats::Fields<Collider>& field);

    Vec2 size{1};
    Vec2 offset{0};

    bool contains(Vec2 worldPoint) const;
    Box worldBox() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The running collider at that point whose object has the smallest z; of equals, the one whose centre is closest.
Ref<Collider> raycast(Vec2 worldPoint);

}  // namespace engine
