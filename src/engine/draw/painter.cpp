/*
 * Turns sprites, rectangles and patches into triangles in a draw list. All of them end in `fan`,
 * which mixes the colour, skips what cannot be seen, chooses how far the texture is halved and
 * writes vertices in screen pixels. A painter that only readies lists textures and reductions
 * there instead.
 */
#include "engine/draw/painter.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/stage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>

namespace engine {
namespace {

constexpr int deepestReduction = 3;

float largestStretch(const Affine& mapping) {
    // For uneven scaling the longer axis counts: 2 across and 3 up gives 3.
    return std::max(glm::length(mapping.xAxis), glm::length(mapping.yAxis));
}

/// Bilinear filtering starts to skip texels beyond two to the pixel.
int reductionFor(float texelsPerScreenPixel) {
    int reduction = 0;
    // Five texels to the pixel become 2.5 and then 1.25, so the reduction is 2.
    while (texelsPerScreenPixel > 2.05f && reduction < deepestReduction) {
        texelsPerScreenPixel /= 2;
        ++reduction;
    }
    return reduction;
}

/// Premultiplied, light that hides nothing is simply a colour without opacity.
Pixel vertexColor(Color color, Blend blend) {
    const float alpha = clamp01(color.a);
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * alpha * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

std::array<Painter::Corner, 4> cornersOf(const Box& area, const Box& uv) {
    return {{{area.min, uv.min},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
             {area.max, uv.max},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}};
}

}  // namespace

float Painter::pixelsPerUnit() const {
    return largestStretch(toPixels);
}

void Painter::sprite(const Sprite& picture, const Affine& placement, Color tint, Blend blend) {
    const float stretch = largestStretch(placement);
    // A stretch of zero would be divided by below.
    if (!picture || stretch == 0) {
        return;
    }
    auto corners = cornersOf(picture.bounds(), {Vec2(0), Vec2(1)});
    for (Corner& corner : corners) {
        corner.at = placement.apply(corner.at);
    }
    // A placement that shrinks to half packs twice as many texels into each local unit.
    fan(picture.texture(), corners, picture.texelsPerPixel() / stretch, tint, blend);
}

void Painter::rectangle(const Box& area, Color tint) {
    patch({}, area, {}, 0, tint);
}

void Painter::patch(const Texture& texture, const Box& area, const Box& uv, float texelsPerUnit, Color tint) {
    if (hasArea(area)) {
        fan(texture, cornersOf(area, uv), texelsPerUnit, tint);
    }
}

void Painter::fan(const Texture& texture, std::span<const Corner> corners, float texelsPerUnit, Color tint,
                  Blend blend) {
    if (readiesOnly) {
        // A screen often opens by growing, and shows smaller copies first.
        for (int reduction = reductionFor(texelsPerUnit / pixelsPerUnit());
             texture && corners.size() >= 3 && reduction <= deepestReduction; ++reduction) {
            list.ahead.push_back({texture, reduction});
        }
        return;
    }
    const Pixel color = vertexColor(baseTint * tint, blend);
    // The corner count must be checked before the unsigned subtraction below, which would wrap
    // around for a single corner.
    if (corners.size() < 3 || color == Pixel{} || !isVisible(corners)) {
        return;
    }
    const int reduction = reductionFor(texelsPerUnit / pixelsPerUnit());
    // Four corners make two triangles, so six vertices: corners 0, 1, 2 and 0, 2, 3.
    Vertex* next = list.append(texture, reduction, clip, 3 * (corners.size() - 2));
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Corners count v from the bottom of the texture and vertices from the top, so 0.25
        // becomes 0.75.
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]}) {
            *next++ = {toPixels.apply(corner.at), color, {corner.uv.x, 1 - corner.uv.y}};
        }
    }
}

// Tests the box around the corners, not the shape itself, so a slanted shape may pass though only
// its box meets the clip. There must be at least one corner.
bool Painter::isVisible(std::span<const Corner> corners) const {
    Box local{corners[0].at, corners[0].at};
    for (const Corner& corner : corners) {
        local = {glm::min(local.min, corner.at), glm::max(local.max, corner.at)};
    }
    const Box onScreen = toPixels.apply(local);
    return hasArea(onScreen) && hasArea(intersection(onScreen, clip));
}

}  // namespace engine
