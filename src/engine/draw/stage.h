#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

/// Where and how an object appears, as it inherits that from its parents.
struct Appearance {
    Affine toWorld;
    Box clip;  ///< in the world
    float alpha = 1;
    int layer = 0;
    bool takesPresses = true;
};

/// A component that changes how its object and everything under it appear.
class Modifier : public Component {
public:
    /// For both drawing and pressing.
    virtual void modify(Appearance&) const {}

    /// For the eye only: presses land as if it were not there.
    virtual void decorate(Appearance&) const {}
};

struct Staged {
    Component* component;
    Appearance appearance;
};

enum class StageFor { Drawing, Pressing };

/// The running components that `wanted` accepts, back to front. Good until the scene next changes.
std::vector<Staged> stage(StageFor purpose, bool (*wanted)(Component&));

template <class T>
std::vector<Staged> stage(StageFor purpose) {
    return stage(purpose, [](Component& component) { return isA<T>(component); });
}

/// What `wanted` accepts under `root`, unsorted, as it would appear to the eye if all of it were active: hidden objects
/// and the enabled components on them count too.
std::vector<Staged> stageHidden(const Object& root, bool (*wanted)(Component&));

/// What two boxes share; it has no area when they do not meet.
Box intersection(const Box& a, const Box& b);
bool hasArea(const Box& box);

}  // namespace engine
