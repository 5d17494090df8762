/*
 * Turns a placed text into premultiplied pixels. `pixelBounds` takes the ink of the glyphs with
 * room for outline and shadow, and `render` makes a bitmap of that size and paints the letters
 * into it. Only then does `paintBehind` fill in the outline and shadow beneath them, working from
 * the alpha of the finished letters. The margin in `pixelBounds` and the reach in `grow` depend on
 * each other and must change together.
 */
#include "engine/draw/text_layout.h"
#include "engine/draw/typeface.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float opaque = 255;

std::uint8_t toByte(float value) {
    // The cast truncates, so adding a half rounds to nearest: 127.5 becomes 128. The cap keeps a
    // sum just over 255 from leaving the byte's range.
    return static_cast<std::uint8_t>(std::min(value + 0.5f, opaque));
}

/// Lays `cover` of a colour over a premultiplied pixel, or under it.
void mix(Pixel& pixel, float kept, Color color, float cover) {
    const auto channel = [&](std::uint8_t old, float added) { return toByte(old * kept + added * cover * opaque); };
    pixel = {channel(pixel.r, color.r), channel(pixel.g, color.g), channel(pixel.b, color.b), channel(pixel.a, 1)};
}

void paintGlyph(Bitmap& bitmap, const Coverage& shape, Color color) {
    // Clips to the bitmap: a shape with `top` -3 starts at its own row 3.
    for (int y = std::max(0, -shape.top); y < std::min(shape.height, bitmap.height - shape.top); ++y) {
        for (int x = std::max(0, -shape.left); x < std::min(shape.width, bitmap.width - shape.left); ++x) {
            const float cover = shape.values[y * shape.width + x] / opaque;
            if (cover > 0) {
                mix(bitmap.at(shape.left + x, shape.top + y), 1 - cover, color, cover);
            }
        }
    }
}

bool isOnEdge(const Bitmap& letters, int x, int y) {
    const auto isSolid = [&](int dx, int dy) { return letters.at(x + dx, y + dy).a == opaque; };
    return letters.at(x, y).a > 0 && !(isSolid(-1, 0) && isSolid(1, 0) && isSolid(0, -1) && isSolid(0, 1));
}

/// The letters grown by a round pen. How much of an edge pixel is covered tells where in it the true edge lies.
std::vector<float> grow(const Bitmap& letters, float radius) {
    std::vector<float> grown;
    grown.reserve(letters.pixels.size());
    for (const Pixel& pixel : letters.pixels) {
        grown.push_back(pixel.a / opaque);
    }
    // One less than the margin of `pixelBounds`. The loop over edge pixels can therefore skip a
    // border this wide without missing ink, and neither the pen nor `isOnEdge` reads outside the
    // bitmap.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    std::vector<std::pair<int, float>> pen;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // At a depth of -1 or less, even a fully covered edge pixel would add nothing.
            if (const auto depth = static_cast<float>(radius - std::hypot(dx, dy)); depth > -1) {
                pen.emplace_back(dy * letters.width + dx, depth);
            }
        }
    }
    for (int y = reach; y < letters.height - reach; ++y) {
        for (int x = reach; x < letters.width - reach; ++x) {
            if (isOnEdge(letters, x, y)) {
                float* centre = &grown[y * letters.width + x];
                const float cover = letters.at(x, y).a / opaque;
                for (const auto& [offset, depth] : pen) {
                    // With a radius of 2 and an edge pixel half covered, the pixel two away gets 0
                    // + 0.5, and the one next to it 1 + 0.5. Values above 1 stay here;
                    // `paintBehind` caps them.
                    centre[offset] = std::max(centre[offset], depth + cover);
                }
            }
        }
    }
    return grown;
}

void paintBehind(Bitmap& letters, float outline, float shadow, Color color) {
    const std::vector<float> grown = grow(letters, outline);
    // Whole rows, so that `i - drop` is the same column higher up.
    const auto drop = static_cast<std::size_t>(std::max(0.0f, std::round(shadow))) * letters.width;
    for (std::size_t i = 0; i < grown.size(); ++i) {
        const float cover = std::max(outline > 0 ? grown[i] : 0, i >= drop ? grown[i - drop] : 0);
        if (cover > 0) {
            Pixel& pixel = letters.pixels[i];
            // Adds only to what the letters leave open: a pixel with alpha 0.25 takes at most 0.75
            // more.
            mix(pixel, 1, color, std::min(cover, 1.0f) * color.a * (1 - pixel.a / opaque));
        }
    }
}

}  // namespace

Box TextLayout::pixelBounds(float scale) const {
    if (glyphs.empty()) {
        return {};
    }
    // Starts at a pen, not at zero, so that the origin does not stretch the box of a text that
    // lies away from it.
    Box bounds{glyphs.front().pen, glyphs.front().pen};
    for (const Glyph& glyph : glyphs) {
        const Box ink = glyph.face->ink(glyph.index);
        bounds.min = glm::min(bounds.min, glyph.pen + ink.min * style.size);
        bounds.max = glm::max(bounds.max, glyph.pen + ink.max * style.size);
    }
    bounds.max.y += style.shadow;
    const float margin = std::ceil(style.outline * scale) + 2;
    return {glm::floor(bounds.min * scale) - margin, glm::ceil(bounds.max * scale) + margin};
}

Bitmap TextLayout::render(float scale) const {
    const Box bounds = pixelBounds(scale);
    Bitmap bitmap(static_cast<int>(bounds.size().x), static_cast<int>(bounds.size().y));
    for (const Glyph& glyph : glyphs) {
        // Whole pixels in y put the letters of a line on one sharp baseline, while x keeps its
        // fraction for even spacing.
        const Vec2 pen{glyph.pen.x * scale, std::round(glyph.pen.y * scale)};
        paintGlyph(bitmap, glyph.face->render(glyph.index, style.size * scale, pen - bounds.min), glyph.color);
    }
    // After all glyphs, so that no letter's outline covers its neighbour.
    if (style.outline > 0 || style.shadow > 0) {
        paintBehind(bitmap, style.outline * scale, style.shadow * scale, style.outlineColor);
    }
    return bitmap;
}

}  // namespace engine
