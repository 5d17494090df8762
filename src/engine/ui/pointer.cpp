/*
 * Turns touches, mouse movement and the wheel into notices for components on objects. Once a frame
 * the router picks the touch to follow, finds the topmost press target under it and climbs to the
 * nearest object with a willing handler. The press record and the hovered object last between
 * frames, so later ups and exits go to whoever got the down or enter. A press that travels far
 * enough passes to a drag handler.
 */
#include "engine/ui/pointer.h"

#include "engine/base/system.h"
#include "engine/draw/camera.h"
#include "engine/draw/stage.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's height.
constexpr float dragThreshold = 0.016f;

/// The object's running components that have the interface `T` mixed in.
template <class T>
std::vector<Ref<Component>> runningOn(const Object& object) {
    // References are collected first, so a handler that adds or removes components does not
    // disturb the caller's loop.
    std::vector<Ref<Component>> found;
    for (const auto& component : object.components()) {
        if (component->isRunning() && isA<T>(*component)) {
            found.emplace_back(*component);
        }
    }
    return found;
}

// The climb starts at the object itself, so the innermost willing handler wins and a refusal
// passes the drag to its ancestors. Empty when nobody accepts.
Ref<Component> nearestDragger(Ref<Object> object, const std::function<bool(const DragHandler&)>& isWilling) {
    for (; object; object = object->parent()) {
        for (const Ref<Component>& candidate : runningOn<DragHandler>(*object)) {
            if (isWilling(dynamic_cast<DragHandler&>(*candidate))) {
                return candidate;
            }
        }
    }
    return {};
}

/// An earlier handler may have hidden or destroyed this one.
template <class T, class Parameter, class Argument>
void tell(const Ref<Component>& component, void (T::*notice)(Parameter), const Argument& argument) {
    if (component && component->isRunning()) {
        guarded("a pointer handler", [&] { (dynamic_cast<T&>(*component).*notice)(argument); });
    }
}

// Every running handler on the object is told; wantsPointer() plays no part here, only in choosing
// the object.
void tellAll(const Ref<Object>& object, void (PointerHandler::*notice)(const Pointer&), const Pointer& pointer) {
    if (object) {
        for (const Ref<Component>& handler : runningOn<PointerHandler>(*object)) {
            tell(handler, notice, pointer);
        }
    }
}

bool takesPress(const Staged& target, Vec2 world) {
    const Appearance& appearance = target.appearance;
    if (!appearance.takesPresses || !appearance.clip.contains(world)) {
        return false;
    }
    const std::optional<Box> area = dynamic_cast<PressTarget&>(*target.component).pressArea();
    // An area flattened to nothing by its transform has no usable inverse, so it is turned down
    // before the inverse below is taken.
    if (!area || !hasArea(appearance.toWorld.apply(*area))) {
        return false;
    }
    const Vec2 local = appearance.toWorld.inverse().apply(world);
    // Without filters the area alone decides; with several, one refusal is enough.
    return area->contains(local) &&
           std::ranges::all_of(runningOn<PressFilter>(target.component->object()), [local](const auto& filter) {
               return dynamic_cast<PressFilter&>(*filter).acceptsPress(local);
           });
}

Pointer pointerAt(Vec2 pixel) {
    return {pixel, worldToScreen().inverse().apply(pixel)};
}

/// Turns the frame's input into pointer notices. It follows one finger, so two buttons never fire together.
class PointerRouter final : public System {
public:
    void beforeUpdate() override {
        const auto& touches = input().touches();
        // During a press only its own id counts, and other fingers are ignored until it ends.
        // Otherwise a touch must have begun this frame.
        const auto followed = std::ranges::find_if(
            touches, [this](const Touch& touch) { return press ? touch.id == press->id : touch.began; });
        if (followed != touches.end()) {
            follow(*followed);
        } else if (press) {
            // The finger is gone from the list without a reported end, so the press closes at its
            // last known pixel and gives no click.
            finish(pointerAt(lastPixel), false);
        } else if (touches.empty() && input().pointer() != lastPixel) {
            moveTo(pointerAt(input().pointer()));
        }
        if (input().scrolled() != 0) {
            // Unit travel along each axis asks whether the view scrolls in either direction, as no
            // real travel is at hand.
            const auto scrolls = [](const DragHandler& view) {
                return view.wantsDrag({1, 0}) || view.wantsDrag({0, 1});
            };
            tell(nearestDragger(objectAt(input().pointer()), scrolls), &DragHandler::onWheel, input().scrolled());
        }
    }

private:
    struct Press {
        int id;
        Vec2 start;
        Ref<Object> taker;
        Ref<Object> handler;
        Ref<Component> dragger;
        bool isDrag = false;
    };

    void follow(Touch touch) {
        const Pointer pointer = pointerAt(touch.position);
        // A resting finger skips the lookup, but a release looks again, since the click test below
        // needs the object hovered now.
        if (!press || touch.ended || touch.position != lastPixel) {
            moveTo(pointer);
        }
        if (!press) {
            const Ref<Object> taker = objectAt(pointer.pixel);
            press = Press{touch.id, pointer.pixel, taker, nearestHandler(taker)};
            tellAll(press->handler, &PointerHandler::onPointerDown, pointer);
        } else if (!press->isDrag) {
            considerDrag(pointer);
        }
        // The dragger is empty until a drag starts, and tell() skips it. In the frame that starts
        // one, onDragBegin comes before this.
        tell(press->dragger, &DragHandler::onDrag, pointer);
        if (touch.ended) {
            finish(pointer, !press->isDrag && hovered == press->handler);
        }
    }

    void moveTo(const Pointer& pointer) {
        lastPixel = pointer.pixel;
        hover(handlerAt(pointer.pixel), pointer);
    }

    void hover(const Ref<Object>& handler, const Pointer& pointer) {
        if (handler != hovered) {
            tellAll(std::exchange(hovered, handler), &PointerHandler::onPointerExit, pointer);
            tellAll(handler, &PointerHandler::onPointerEnter, pointer);
        }
    }

    void considerDrag(const Pointer& pointer) {
        // On a screen 1000 pixels high, a press has to travel about 16 pixels from its start.
        if (distance(pointer.pixel, press->start) < dragThreshold * screenSize().y) {
            return;
        }
        const Vec2 travel = pointer.pixel - press->start;
        press->dragger =
            nearestDragger(press->taker, [travel](const DragHandler& one) { return one.wantsDrag(travel); });
        if (press->dragger) {
            press->isDrag = true;
            // Emptying the handler here keeps finish() from sending it a second up.
            tellAll(std::exchange(press->handler, {}), &PointerHandler::onPointerUp,
                    {pointer.pixel, pointer.world, true});
            // The drag begins where the press did, so the travel up to the threshold is not lost.
            tell(press->dragger, &DragHandler::onDragBegin, pointerAt(press->start));
        }
    }

    void finish(const Pointer& pointer, bool isClick) {
        // Needs a press in progress. It is cleared first, so none is held while the handlers run.
        const Press ended = *std::exchange(press, std::nullopt);
        tell(ended.dragger, &DragHandler::onDragEnd, pointer);
        tellAll(ended.handler, &PointerHandler::onPointerUp, pointer);
        if (isClick) {
            tellAll(ended.handler, &PointerHandler::onPointerClick, pointer);
        }
        // A lifted finger is over nothing, whereas the mouse goes on hovering.
        if (ended.id != Input::mouse) {
            hover({}, pointer);
        }
    }

    std::optional<Press> press;
    Ref<Object> hovered;
    Vec2 lastPixel{0};
};

}  // namespace

PressTarget::PressTarget() {
    shared<PointerRouter>();
}

Ref<Object> objectAt(Vec2 pixel) {
    if (gui::covers(pixel)) {
        return {};
    }
    const Vec2 world = pointerAt(pixel).world;
    const std::vector<Staged> targets = stage<PressTarget>(StageFor::Pressing);
    const auto topmost =
        std::find_if(targets.rbegin(), targets.rend(), [world](const Staged& one) { return takesPress(one, world); });
    return topmost != targets.rend() ? Ref<Object>(topmost->component->object()) : nullptr;
}

bool hasPointerHandler(const Object& object) {
    return std::ranges::any_of(runningOn<PointerHandler>(object), [](const Ref<Component>& handler) {
        return dynamic_cast<PointerHandler&>(*handler).wantsPointer();
    });
}

Ref<Object> nearestHandler(Ref<Object> object) {
    while (object && !hasPointerHandler(*object)) {
        object = object->parent();
    }
    return object;
}

Ref<Object> handlerAt(Vec2 pixel) {
    return nearestHandler(objectAt(pixel));
}

}  // namespace engine
