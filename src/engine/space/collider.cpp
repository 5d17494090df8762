/*
 * Finds the box under a point among the colliders that are enabled. Enabling a collider adds it to
 * a shared list and disabling takes it out; `raycast` goes through the whole list, so its cost
 * grows with the number of running colliders.
 */
#include "engine/space/collider.h"

#include "engine/base/system.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace engine {
namespace {

struct RunningColliders {
    std::vector<Ref<Collider>> all;
};

Box localBox(const Collider& collider) {
    // The offset is the box's centre: size 2 with offset 1 covers 0 to 2.
    return {collider.offset - collider.size / 2.0f, collider.offset + collider.size / 2.0f};
}

}  // namespace

ENGINE_COMPONENT(Collider);

void Collider::describe(formats::Fields<Collider>& field) {
    field("size", &Collider::size);
    field("offset", &Collider::offset);
}

bool Collider::contains(Vec2 worldPoint) const {
    const Affine toWorld = object().toWorld();
    // An object scaled to nothing maps every point back onto its origin, so the first test alone would accept any.
    return localBox(*this).contains(toWorld.inverse().apply(worldPoint)) && worldBox().contains(worldPoint);
}

Box Collider::worldBox() const {
    return object().toWorld().apply(localBox(*this));
}

void Collider::onEnable() {
    shared<RunningColliders>().all.emplace_back(this);
}

void Collider::onDisable() {
    // Clears out empty references on the way.
    std::erase_if(shared<RunningColliders>().all, [this](const auto& other) { return !other || other == this; });
}

Ref<Collider> raycast(Vec2 worldPoint) {
    const auto rank = [worldPoint](const Collider& collider) {
        // Pairs compare z first, so the distance decides only between equal z.
        return std::pair(collider.object().position().z, distance(collider.worldBox().centre(), worldPoint));
    };
    Ref<Collider> nearest;
    for (const auto& collider : shared<RunningColliders>().all) {
        // With equal ranks the collider enabled earlier stays, as only a smaller rank replaces it.
        if (collider && collider->contains(worldPoint) && (!nearest || rank(*collider) < rank(*nearest))) {
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace engine
