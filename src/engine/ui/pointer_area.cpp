/*
 * Gives an object a press area without drawing anything, and runs its stored action lists when a
 * press on it starts and ends.
 */
#include "engine/ui/pointer_area.h"

#include "engine/draw/drawable.h"
#include "engine/draw/stage.h"

namespace engine {

ENGINE_COMPONENT(PointerArea);

void PointerArea::describe(formats::Fields<PointerArea>& field) {
    field("onDown", &PointerArea::onDown);
    field("onUp", &PointerArea::onUp);
    field("size", &PointerArea::size);
    field("centre", &PointerArea::centre);
}

std::optional<Box> PointerArea::pressArea() const {
    if (size != Vec2(0)) {
        // Centre (10, 0) and size (40, 20) give a box from (-10, -10) to (30, 10).
        return Box{centre - size * 0.5f, centre + size * 0.5f};
    }
    const Box rect = object().localBox();
    const Ref<Drawable> drawable = object().find<Drawable>();
    return hasArea(rect) || !drawable ? rect : drawable->bounds();
}

void PointerArea::onPointerDown(const Pointer&) {
    runActions(onDown);
}

void PointerArea::onPointerUp(const Pointer&) {
    runActions(onUp);
}

// The list is taken by value, so an action may change the stored one while this loop runs.
void runActions(std::vector<Action> actions) {
    for (const Action& action : actions) {
        guarded("an action", action);
    }
}

}  // namespace engine
