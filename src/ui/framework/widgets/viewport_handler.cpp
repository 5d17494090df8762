/*
 * Sets its camera so that `UnitsSize` world units fit across the view in `Landscape`, or from
 * bottom to top otherwise.
 */
#include "ui/framework/widgets/viewport_handler.h"

#include "engine/draw/camera.h"

namespace zestora {

ENGINE_COMPONENT(ViewportHandler);

void ViewportHandler::describe(formats::Fields<ViewportHandler>& field) {
    field("UnitsSize", &ViewportHandler::UnitsSize);
    field("constraint", &ViewportHandler::constraint);
}

void ViewportHandler::onCreate() {
    Instance = this;
    ComputeResolution();
}

void ViewportHandler::ComputeResolution() {
    auto& camera = object().get<engine::Camera>();
    // In `Landscape`, 16 units at an aspect of 1.6 make a height of 10 and an orthographic size of
    // 5.
    const float height = constraint == Constraint::Landscape ? UnitsSize / camera.aspect() : UnitsSize;
    camera.setOrthographicSize(height / 2);
    // Taken after the new size is set, so that it matches it.
    view = camera.view();
}

}  // namespace zestora
