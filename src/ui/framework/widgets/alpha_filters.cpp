/*
 * Decides whether a press on an image counts by reading the alpha of the picture's pixel under it;
 * anything above zero takes the press. Both filters share `isOpaqueAt` and differ in the borders
 * they pass: with none, the mapping is a plain even stretch.
 */
#include "ui/framework/widgets/alpha_filters.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace zestora {

ENGINE_COMPONENT(AlphaRaycastFilter);
ENGINE_COMPONENT(RaycastMask);

namespace {

/// Along one axis: which pixel of a picture is shown at `at`, when its two borders keep their size.
float pixelAt(float at, float shownLength, float pictureLength, float lowBorder, float highBorder) {
    // With a 100 pixel picture shown 200 long and borders of 20, a press at 10 reads pixel 10, one
    // at 190 reads 100 - 10 = 90, and one at 100 reads 20 + 80 / 160 * 60 = 50.
    const float borders = lowBorder + highBorder;
    float pixel = at;
    if (at > shownLength - highBorder) {
        pixel = pictureLength - (shownLength - at);
    } else if (at > lowBorder) {
        pixel = lowBorder + (at - lowBorder) / (shownLength - borders) * (pictureLength - borders);
    }
    // A press on the far edge would give `pictureLength`, one past the last pixel.
    return std::clamp(std::floor(pixel), 0.0f, pictureLength - 1);
}

bool isOpaqueAt(const engine::Image& image, engine::Vec2 local, engine::Border border) {
    const engine::Box box = image.bounds();
    const engine::Vec2 at = local - box.min;
    const engine::Vec2 picture = image.sprite.size();
    return image.sprite.alphaAt({pixelAt(at.x, box.size().x, picture.x, border.left, border.right),
                                 pixelAt(at.y, box.size().y, picture.y, border.bottom, border.top)}) > 0;
}

}  // namespace

bool AlphaRaycastFilter::acceptsPress(engine::Vec2 local) {
    const auto& image = object().get<engine::Image>();
    return image.sprite && isOpaqueAt(image, local, {});
}

bool RaycastMask::acceptsPress(engine::Vec2 local) {
    const auto& image = object().get<engine::Image>();
    if (!image.sprite) {
        engine::logError(
            "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'");
        destroy();
        return false;
    }
    return isOpaqueAt(image, local, image.isSliced() ? image.sprite.border() : engine::Border{});
}

}  // namespace zestora
