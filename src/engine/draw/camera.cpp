/*
 * Keeps the enabled cameras in order and converts between world units and screen pixels. The
 * conversions derive from the view box, which follows the camera's position, its half height and
 * the screen's proportions. The list and the change event are shared state of the world, so they
 * end with it.
 */
#include "engine/draw/camera.h"

#include "engine/base/system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> running;
    Event<> viewChanged;
};

Box viewAround(Vec2 centre, float halfHeight) {
    const Vec2 half{halfHeight * screenSize().x / screenSize().y, halfHeight};
    return {centre - half, centre + half};
}

// World y points up and pixel y down, hence the negative scale. For a view from -5 to 5 on a
// screen 600 high the scale is 60: y = 5 lands on pixel 0 and y = -5 on 600.
Affine screenMapping(const Box& view) {
    const float scale = screenSize().y / view.size().y;
    return {{scale, 0}, {0, -scale}, {-view.min.x * scale, view.max.y * scale, 0}};
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::describe(formats::Fields<Camera>& field) {
    field("orthographicSize", &Camera::halfHeight);
    field("blur", &Camera::blur);
}

Ref<Camera> Camera::main() {
    const auto& running = shared<Cameras>().running;
    return running.empty() ? nullptr : running.back();
}

void Camera::onEnable() {
    shared<Cameras>().running.emplace_back(this);
    onViewChanged().raise();
}

void Camera::onDisable() {
    // Removal keeps the order of the rest, so the camera enabled before this one becomes the main
    // one again.
    std::erase(shared<Cameras>().running, Ref<Camera>(this));
}

void Camera::setOrthographicSize(float size) {
    halfHeight = size;
    onViewChanged().raise();
}

float Camera::aspect() const {
    return screenSize().x / screenSize().y;
}

Box Camera::view() const {
    return viewAround(Vec2(object().position()), halfHeight);
}

Vec3 Camera::screenToWorld(Vec2 pixel) const {
    return {screenMapping(view()).inverse().apply(pixel), 0};
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    return screenMapping(view()).apply(Vec2(point));
}

Vec2 Camera::worldToViewport(Vec3 point) const {
    const Box seen = view();
    return (Vec2(point) - seen.min) / seen.size();
}

// Gives callers a usable view even when no camera is running.
Box mainView() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->view() : viewAround(Vec2(0), Camera::defaultSize);
}

Affine worldToScreen() {
    return screenMapping(mainView());
}

Event<>& onViewChanged() {
    return shared<Cameras>().viewChanged;
}

}  // namespace engine
