/*
 * Scales a sprite's px to its object's units with one affine, which drawing and `bounds` share.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(formats::Fields<SpriteRenderer>& field) {
    field.base<Drawable>();
    field("sprite", &SpriteRenderer::sprite);
    field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::draw(Painter& painter) {
    painter.sprite(sprite, placement());
}

Affine SpriteRenderer::placement() const {
    const float unit = object().unitsPerPixel();
    // Negating the x axis mirrors the picture about its pivot, not its middle.
    return {.xAxis = {flipX ? -unit : unit, 0}, .yAxis = {0, unit}};
}

}  // namespace engine
