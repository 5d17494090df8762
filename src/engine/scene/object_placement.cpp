/*
 * Converts between an object's stored placement and its local and world positions. Without a
 * rectangle `offset` is the local position; with one, x and y come from the parent's box through
 * `anchorPoint` and follow its size, while z still comes from `offset`. World values are worked
 * out through the parents on every call and not stored, so a change above shows at once.
 */
#include "engine/scene/object.h"

namespace engine {

Rect& Object::rect() {
    if (!layout) {
        layout = Rect{.anchoredPosition = Vec2(offset)};
    }
    return *layout;
}

Vec2 Object::size() const {
    if (!layout) {
        return Vec2(0);
    }
    const Vec2 span = layout->anchorMax - layout->anchorMin;
    // Anchors at 0.25 and 0.75 in a parent 200 wide, with a `sizeDelta` of 10, give 110.
    return span == Vec2(0) || parentObject == nullptr ? layout->sizeDelta
                                                      : layout->sizeDelta + span * parentObject->size();
}

Box Object::localBox() const {
    const Vec2 extent = size();
    const Vec2 corner = layout ? -layout->pivot * extent : Vec2(0);
    return {corner, corner + extent};
}

// Callers make sure there is a `layout`. In a parent box from -50 to 50, anchors 0 and 1 with a
// pivot of 0.25 give -25.
Vec2 Object::anchorPoint() const {
    if (parentObject == nullptr) {
        return Vec2(0);
    }
    const Box around = parentObject->localBox();
    return around.min + around.size() * (layout->anchorMin + (layout->anchorMax - layout->anchorMin) * layout->pivot);
}

Vec3 Object::localPosition() const {
    return layout ? Vec3(anchorPoint() + layout->anchoredPosition, offset.z) : offset;
}

void Object::setLocalPosition(Vec3 position) {
    offset = position;
    if (layout) {
        layout->anchoredPosition = Vec2(position) - anchorPoint();
    }
}

void Object::setPosition(Vec3 worldPosition) {
    setLocalPosition(parentObject != nullptr ? parentObject->toWorld().inverse().apply(worldPosition) : worldPosition);
}

Vec3 Object::worldScale() const {
    return parentObject != nullptr ? parentObject->worldScale() * localScale : localScale;
}

Affine Object::toParent() const {
    return Affine::from(localPosition(), localRotation, localScale);
}

Affine Object::toWorld() const {
    return parentObject != nullptr ? parentObject->toWorld() * toParent() : toParent();
}

}  // namespace engine
