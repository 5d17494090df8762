#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Puts an object at a world x and y. Its local z stays exactly as it is, however often this is done.
inline void moveInPlane(Object& object, Vec2 worldPoint) {
    const float depth = object.localPosition().z;
    object.setPosition({worldPoint, 0});
    object.setLocalPosition({Vec2(object.localPosition()), depth});
}

}  // namespace engine
