/*
 * Keeps the enabled areas in one shared list and answers path questions in world space. A point is
 * taken into the object's space, put to a `FloorPlan`, and the answer is taken back, so the object
 * can move or turn without a new plan.
 */
#include "engine/space/walk_area.h"

#include "engine/base/system.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct RunningAreas {
    std::vector<Ref<WalkArea>> oldestFirst;
};

}  // namespace

ENGINE_COMPONENT(WalkArea);

void WalkArea::describe(formats::Fields<WalkArea>& field) {
    field("outline", &WalkArea::outline);
    field("holes", &WalkArea::holes);
}

Ref<WalkArea> WalkArea::current() {
    const auto& areas = shared<RunningAreas>().oldestFirst;
    return areas.empty() ? nullptr : areas.back();
}

bool WalkArea::contains(Vec2 worldPoint) const {
    return plan().contains(object().toWorld().inverse().apply(worldPoint));
}

std::vector<Vec2> WalkArea::findPath(Vec2 from, Vec2 to) const {
    const Affine toWorld = object().toWorld();
    const Affine toLocal = toWorld.inverse();
    std::vector<Vec2> path = plan().findPath(toLocal.apply(from), toLocal.apply(to));
    for (Vec2& point : path) {
        point = toWorld.apply(point);
    }
    if (!path.empty()) {
        path.back() = to;  // without the rounding of the way there and back
    }
    return path;
}

void WalkArea::onEnable() {
    shared<RunningAreas>().oldestFirst.emplace_back(this);
}

void WalkArea::onDisable() {
    // Removes from anywhere in the list, so an older area takes over again when the newest one
    // goes.
    std::erase_if(shared<RunningAreas>().oldestFirst, [this](const auto& area) { return !area || area == this; });
}

const FloorPlan& WalkArea::plan() const {
    // Built at the first question, from the outline and holes as they stand then.
    if (!cachedPlan) {
        cachedPlan.emplace(outline, holes);
    }
    return *cachedPlan;
}

}  // namespace engine
