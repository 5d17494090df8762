#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The finger or the mouse that the interface follows: the first one down.
struct Pointer {
    Vec2 pixel{0};
    Vec2 world{0};
    bool cancelled = false;  ///< an "up" that came because the press turned into a drag
};

/// Mix into a component to hear of presses, before the frame steps and also in a pause. From the object that took a
/// press, the nearest object upwards that has running handlers gets it, in all of them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While this is false, presses go as if the handler were not there.
    virtual bool wantsPointer() const { return true; }

    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}     ///< wherever the pointer is by then
    virtual void onPointerClick(const Pointer&) {}  ///< after the "up", if the pointer is still over the object
    virtual void onPointerExit(const Pointer&) {}
};

/// Mix into a component to veto presses on its own object; a vetoed press goes to whatever lies behind.
class PressFilter {
public:
    virtual ~PressFilter() = default;

    /// `local` is in the object's own space, like `Object::localBox()`.
    virtual bool acceptsPress(Vec2 local) = 0;
};

/// Mix into a component to take over a press on or under its object once that has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// `travel` is in screen pixels. When refused, the drag is offered further up.
    virtual bool wantsDrag(Vec2 travel) const = 0;
    virtual void onDragBegin(const Pointer&) {}
    virtual void onDrag(const Pointer&) = 0;  ///< every frame
    virtual void onDragEnd(const Pointer&) {}
    virtual void onWheel(float /*notches*/) {}
};

/// Mixed into the components that stop a press from going further back.
class PressTarget {
public:
    PressTarget();
    virtual ~PressTarget() = default;

    /// In the object's own space; none while it lets presses through.
    virtual std::optional<Box> pressArea() const = 0;
};

/// The topmost object that takes a press at a screen point; empty when the press would reach the bare world.
Ref<Object> objectAt(Vec2 pixel);

bool hasPointerHandler(const Object& object);

/// The object itself if it has a pointer handler, else the nearest one above it that does.
Ref<Object> nearestHandler(Ref<Object> object);

/// The object whose handlers would hear of a press at a screen point.
Ref<Object> handlerAt(Vec2 pixel);

}  // namespace engine
