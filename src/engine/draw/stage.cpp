/*
 * Walks the object tree from parents to children and collects the components a caller accepts,
 * each with the appearance it inherits. The appearance is handed down by value, so a modifier
 * reaches its own object and those below, but no siblings. `stage` takes what is running and sorts
 * it; `stageHidden` first applies the objects above its root, then takes whatever is enabled
 * beneath.
 */
#include "engine/draw/stage.h"

#include "engine/draw/camera.h"
#include "engine/scene/scene.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

struct Walk {
    StageFor purpose;
    bool (*wanted)(Component&);
    bool hiddenToo = false;  ///< every object and every enabled component, whether it is active or not
    std::vector<Staged> found;

    void visitChildren(const Object& parent, const Appearance& appearance) {
        for (int i = 0; i < parent.childCount(); ++i) {
            if (hiddenToo || parent.child(i).isActiveSelf()) {
                visit(parent.child(i), appearance);
            }
        }
    }

    void visit(const Object& object, Appearance appearance) {
        // Modifiers go first, so they affect every component of the object, whatever their order
        // on it.
        enter(object, appearance);
        for (const auto& component : object.components()) {
            if (counts(*component) && wanted(*component)) {
                found.push_back({component.get(), appearance});
            }
        }
        visitChildren(object, appearance);
    }

    void enter(const Object& object, Appearance& appearance) const {
        // The object's own place comes first, so that its modifiers see it in `toWorld`.
        appearance.toWorld = appearance.toWorld * object.toParent();
        applyModifiers(object, appearance);
    }

    bool counts(const Component& component) const { return hiddenToo ? component.isEnabled() : component.isRunning(); }

    void applyModifiers(const Object& object, Appearance& appearance) const {
        for (const auto& component : object.components()) {
            if (!counts(*component) || !isA<Modifier>(*component)) {
                continue;
            }
            const auto* modifier = static_cast<const Modifier*>(component.get());
            modifier->modify(appearance);
            if (purpose == StageFor::Drawing) {
                modifier->decorate(appearance);
            }
        }
    }
};

// Depth counts in layer 0 only, where the greater z is further back. In other layers, or at equal
// z, neither is behind.
bool isBehind(const Staged& first, const Staged& second) {
    const Appearance& a = first.appearance;
    const Appearance& b = second.appearance;
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    return a.layer == 0 && a.toWorld.origin.z > b.toWorld.origin.z;
}

}  // namespace

std::vector<Staged> stage(StageFor purpose, bool (*wanted)(Component&)) {
    Walk walk{purpose, wanted};
    walk.visitChildren(sceneRoot(), {.clip = mainView()});
    // Stable, so that ties keep the order of the walk: parents before children, earlier siblings
    // before later ones.
    std::stable_sort(walk.found.begin(), walk.found.end(), isBehind);
    return std::move(walk.found);
}

std::vector<Staged> stageHidden(const Object& root, bool (*wanted)(Component&)) {
    std::vector<const Object*> above;
    for (const Object* each = root.container(); each != nullptr && each != &sceneRoot(); each = each->container()) {
        above.push_back(each);
    }
    Walk walk{StageFor::Drawing, wanted};
    Appearance appearance{.clip = mainView()};
    // Gathered from the nearest up, so walked backwards: each transform is multiplied onto those
    // of its parents.
    for (auto each = above.rbegin(); each != above.rend(); ++each) {
        walk.enter(**each, appearance);
    }
    // Set only now: above `root` just the running modifiers count, from `root` down every enabled
    // one.
    walk.hiddenToo = true;
    walk.visit(root, appearance);
    return std::move(walk.found);
}

Box intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool hasArea(const Box& box) {
    // Strict, so boxes that merely touch share nothing.
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

}  // namespace engine
