/*
 * Draws a text as one textured rectangle. `draw` works out the scale on screen, `prepare` decides
 * whether the last rendering still serves or a new one is due, and `draw` then places the texture
 * around the anchor by its texel bounds.
 */
#include "engine/draw/lettering.h"

#include "engine/base/time.h"
#include "engine/draw/painter.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float longestSide = 4000;
constexpr float toleratedStretch = 1.25f;
constexpr int framesBetweenDraws = 4;

bool isNear(float a, float b) {
    return std::abs(a - b) <= 0.0005f * b;
}

}  // namespace

Lettering::Lettering(Order wanted)
    : ordered(std::move(wanted)),
      layout(std::make_shared<TextLayout>(ordered.text, ordered.style, ordered.color, ordered.room)) {}

void Lettering::prepare(float scale) {
    const bool isAnimated = texture && !isNear(scale, lastScale) && frameCount() - lastFrame <= framesBetweenDraws;
    lastScale = scale;
    lastFrame = frameCount();
    if (isAnimated && scale <= renderedScale * toleratedStretch) {
        return;
    }
    const Vec2 size = layout->size() + 2 * layout->fontSize();
    // While animated, it renders larger than needed: at scale 2 it renders at 2.5, which then
    // serves up to 3.125.
    const float wanted =
        std::min(isAnimated ? scale * toleratedStretch : scale, longestSide / std::max(size.x, size.y));
    if (!isNear(wanted, renderedScale)) {
        renderedScale = wanted;
        texels = layout->pixelBounds(wanted);
        // The maker holds its own share of the layout, so it does not depend on this object.
        texture = makeTexture([placed = layout, wanted] { return placed->render(wanted); });
    }
}

void Lettering::draw(Painter& painter, Vec2 anchor, float unitsPerPixel) {
    const float scale = painter.pixelsPerUnit() * unitsPerPixel;
    // Written this way round, the test also stops a scale that is not a number.
    if (!(scale > 0)) {
        return;
    }
    prepare(scale);
    if (isNear(scale, renderedScale)) {
        // Snaps the anchor to a whole pixel, so that texels and pixels coincide.
        anchor = painter.toScreen().inverse().apply(glm::round(painter.toScreen().apply(anchor)));
    }
    const float unit = unitsPerPixel / renderedScale;
    const Box area{anchor + Vec2(texels.min.x, -texels.max.y) * unit,
                   anchor + Vec2(texels.max.x, -texels.min.y) * unit};
    painter.patch(texture, area, {Vec2(0), Vec2(1)}, 0);
}

}  // namespace engine
