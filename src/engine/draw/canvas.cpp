/*
 * Keeps a canvas filling the main view, refitting it on creation and whenever the screen or view
 * changes.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::describe(formats::Fields<Canvas>& field) {
    field.base<Layer>();
    field("referenceResolution", &Canvas::reference);
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    reference = resolution;
    fit();
}

void Canvas::onCreate() {
    onScreenResized().subscribe(*this, [this] { fit(); });
    onViewChanged().subscribe(*this, [this] { fit(); });
    fit();
}

void Canvas::fit() {
    // The tighter direction sets the scale, so the whole reference area fits. A reference of 800
    // by 600 on a 1600 by 900 screen gives 1.5, and a canvas about 1067 by 600.
    const Vec2 room = screenSize() / reference;
    const Vec2 size = screenSize() / std::min(room.x, room.y);
    const Box view = mainView();
    const Vec3 parentScale = object().parent() ? object().parent()->worldScale() : Vec3(1);

    Rect& rect = object().rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.sizeDelta = size;
    // Dividing by the parent's scale cancels it, so the canvas matches the view's height.
    object().localScale = Vec3(view.size().y / size.y) / parentScale;
    object().setPosition({view.centre(), object().position().z});
}

}  // namespace engine
