/*
 * Names the fields of the layer and opacity modifiers and applies an opacity to an appearance.
 */
#include "engine/draw/layer.h"

namespace engine {

ENGINE_COMPONENT(Layer);
ENGINE_COMPONENT(Opacity);

void Layer::describe(formats::Fields<Layer>& field) {
    field("order", &Layer::order);
}

void Opacity::describe(formats::Fields<Opacity>& field) {
    field("alpha", &Opacity::alpha);
    field("blocksPresses", &Opacity::blocksPresses);
}

void Opacity::modify(Appearance& appearance) const {
    // Opacities multiply: 0.5 on an alpha of 0.5 gives 0.25.
    appearance.alpha *= clamp01(alpha);
    appearance.takesPresses = appearance.takesPresses && blocksPresses;
}

}  // namespace engine
