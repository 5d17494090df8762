#pragma once

#include "engine/scene/component.h"
#include "engine/space/floor_plan.h"

#include <optional>

namespace engine {

/// The floor that path agents walk on: an outline with holes, in its object's space. Edges count as floor.
class WalkArea final : public Component {
public:
    static void describe(formats::Fields<WalkArea>& field);

    /// The running area that was enabled last; empty when there is none.
    static Ref<WalkArea> current();

    bool contains(Vec2 worldPoint) const;

    /// As `FloorPlan::findPath`, in world space.
    std::vector<Vec2> findPath(Vec2 from, Vec2 to) const;

private:
    void onEnable() override;
    void onDisable() override;
    const FloorPlan& plan() const;

    Polygon outline;
    std::vector<Polygon> holes;
    mutable std::optional<FloorPlan> cachedPlan;
};

}  // namespace engine
