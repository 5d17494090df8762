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
    std::vector<Staged> found;

    void visitChildren(const Object& parent, const Appearance& appearance) {
        for (int i = 0; i < parent.childCount(); ++i) {
            if (parent.child(i).isActiveSelf()) {
                visit(parent.child(i), appearance);
            }
        }
    }

    void visit(const Object& object, Appearance appearance) {
        appearance.toWorld = appearance.toWorld * object.toParent();
        applyModifiers(object, appearance);
        for (const auto& component : object.components()) {
            if (component->isRunning() && wanted(*component)) {
                found.push_back({component.get(), appearance});
            }
        }
        visitChildren(object, appearance);
    }

    void applyModifiers(const Object& object, Appearance& appearance) const {
        for (const auto& component : object.components()) {
            if (!component->isRunning() || !isA<Modifier>(*component)) {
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
    std::stable_sort(walk.found.begin(), walk.found.end(), isBehind);
    return std::move(walk.found);
}

Box intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool hasArea(const Box& box) {
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

}  // namespace engine
