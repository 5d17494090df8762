/*
 * Turns a destination into a list of waypoints and uses it up frame by frame. `setDestination`
 * gets the way from the current area, or takes the goal itself when there is none, and
 * `lateUpdate` spends the stride along it. A non-empty `path` is what counts as walking, so
 * arrival, stopping and failure all leave it empty.
 */
#include "engine/space/path_agent.h"

#include "engine/space/plane.h"
#include "engine/space/walk_area.h"

namespace engine {
namespace {

constexpr float samePlace = 0.001f;

}  // namespace

ENGINE_COMPONENT(PathAgent);

void PathAgent::describe(formats::Fields<PathAgent>& field) {
    field("maxSpeed", &PathAgent::maxSpeed);
}

bool PathAgent::setDestination(Vec2 worldPoint) {
    const Vec2 here = object().position();
    const bool isThere = distance(here, worldPoint) < samePlace;
    if (goal == worldPoint && (isMoving() || isThere)) {
        return true;
    }
    goal = worldPoint;
    if (isThere) {
        // Cleared before the event, so that a listener finds the agent standing still.
        path.clear();
        arrived.raise();
        return true;
    }

    const Ref<WalkArea> area = WalkArea::current();
    path = area ? area->findPath(here, worldPoint) : std::vector{worldPoint};
    if (path.empty()) {
        return false;
    }
    started.raise();
    return true;
}

void PathAgent::stop() {
    goal.reset();
    path.clear();
}

Vec2 PathAgent::movingDirection() const {
    const Vec2 here = object().position();
    for (const Vec2 point : path) {
        // A point the agent already stands on gives no direction, and dividing by its zero gap
        // would yield NaN.
        if (const float gap = distance(here, point); gap > 0) {
            return (point - here) / gap;
        }
    }
    return Vec2(0);
}

void PathAgent::lateUpdate() {
    // What one leg leaves over goes into the next: with a stride of 0.35 and a corner 0.2 away,
    // 0.15 is walked beyond it.
    float stride = maxSpeed * deltaTime();
    while (isMoving() && stride > 0 && isRunning()) {
        const Vec3 here = object().position();
        const Vec3 waypoint(path.front(), here.z);
        const float gap = distance(here, waypoint);
        moveInPlane(object(), moveTowards(here, waypoint, stride));
        if (gap > stride) {
            return;
        }
        // A listener may set a new goal on arrival; that walk begins in the next frame.
        stride = path.size() > 1 ? stride - gap : 0;
        reachWaypoint();
    }
}

void PathAgent::reachWaypoint() {
    const Vec2 reached = path.front();
    path.erase(path.begin());
    if (path.empty()) {
        arrived.raise();
    } else {
        cornerReached.raise(reached);
    }
}

}  // namespace engine
