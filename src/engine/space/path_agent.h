#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Walks its object across the current `WalkArea`, or straight where there is none. It moves after the frame steps,
/// in game time, never overshoots and keeps its z.
class PathAgent final : public Component {
public:
    static void describe(formats::Fields<PathAgent>& field);

    float maxSpeed = 3.5f;  ///< world units a second

    Event<> started;            ///< inside `setDestination`, when a new walk begins
    Event<Vec2> cornerReached;  ///< every point of the path but the last
    Event<> arrived;

    /// Plans once, however often the same goal is set. A goal where the agent stands ends any walk at once, as an
    /// arrival. False, and standing still, when there is no way.
    bool setDestination(Vec2 worldPoint);

    /// Without a notice.
    void stop();

    bool isMoving() const { return !path.empty(); }

    /// Of length 1 while walking, else zero.
    Vec2 movingDirection() const;

private:
    void lateUpdate() override;
    void reachWaypoint();

    std::optional<Vec2> goal;
    std::vector<Vec2> path;  ///< what is left of it
};

}  // namespace engine
