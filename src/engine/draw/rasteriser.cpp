/*
 * Frames are drawn in memory, batch after batch, each over what the earlier ones left. A batch is
 * clipped to the frame and its triangles are filled row by row, with texels sampled between their
 * neighbours, tinted and blended. Colours are premultiplied, and four channels are mixed at once
 * in a 64-bit integer. Once a set number of batches is drawn, the frame so far is blurred, and
 * later batches stay sharp on top.
 */
#include "engine/draw/rasteriser.h"

#include "engine/draw/stage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// A pixel's four channels, 16 bits apart, so that one multiplication scales them all.
using Lanes = std::uint64_t;
// Keeps the low byte of each 16-bit lane; the byte above it is headroom for products and sums.
constexpr Lanes lowBytes = 0x00ff00ff00ff00ff;
constexpr Pixel white{255, 255, 255, 255};

// The copy shifted by 24 brings the second and fourth bytes into lanes of their own: 0x44332211
// becomes 0x0044002200330011.
Lanes spread(Pixel pixel) {
    const Lanes packed = std::bit_cast<std::uint32_t>(pixel);
    return (packed | packed << 24) & lowBytes;
}

// Undoes `spread`. The high byte of each lane must be clear, or it would leak into a neighbouring
// channel.
Pixel gather(Lanes lanes) {
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(lanes | lanes >> 24));
}

/// `share` runs from 0 to 256.
Lanes between(Lanes from, Lanes to, unsigned share) {
    // The shares add up to 256, so a lane reaches at most 255 * 256 = 65280 and never carries into
    // the next.
    return (from * (256 - share) + to * share) >> 8 & lowBytes;
}

/// In 256ths of a texel, to the nearest. `texel` is never negative, so truncating after adding a half rounds it; this
/// runs for every pixel drawn.
int toFixed(float texel) {
    return static_cast<int>(texel * 256 + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative, see above
}

/// `texel` counts from the centre of the first one.
Pixel sample(const Bitmap& texture, Vec2 texel) {
    const int x = toFixed(std::clamp(texel.x, 0.0f, static_cast<float>(texture.width - 1)));
    const int y = toFixed(std::clamp(texel.y, 0.0f, static_cast<float>(texture.height - 1)));
    // The low eight bits are the share of the next texel: 2.25 becomes 576, which is texel 2 and a
    // share of 64.
    const unsigned across = x & 255;
    const unsigned down = y & 255;
    const Pixel* upper = &texture.at(x >> 8, y >> 8);
    // On the last row or column the clamp leaves a share of 0, so the neighbour beyond the bitmap
    // is not read.
    const Pixel* lower = down != 0 ? upper + texture.width : upper;
    const int right = across != 0 ? 1 : 0;
    return gather(between(between(spread(upper[0]), spread(upper[right]), across),
                          between(spread(lower[0]), spread(lower[right]), across), down));
}

Pixel tinted(Pixel pixel, Pixel tint) {
    // Adding 1 lets a tint of 255 change nothing, as 200 * 256 >> 8 is 200, while a tint of 0
    // still gives 0.
    const auto scaled = [](int value, int by) { return static_cast<std::uint8_t>(value * (by + 1) >> 8); };
    return {scaled(pixel.r, tint.r), scaled(pixel.g, tint.g), scaled(pixel.b, tint.b), scaled(pixel.a, tint.a)};
}

void blend(Pixel& target, Pixel source) {
    if (source.a == 255) {
        target = source;
    } else if (source != Pixel{}) {
        // The source is added whole because it is premultiplied. One with colour but no alpha also
        // comes here, and adds light.
        const Lanes sum = between(spread(target), 0, source.a) + spread(source);
        // A lane above 255 has its ninth bit set. Moved down and multiplied by 255, that bit fills
        // the lane: 200 + 100 = 300 ends as 255 instead of wrapping to 44.
        const Lanes overflown = (sum & ~lowBytes) >> 8;
        target = gather((sum | overflown * 255) & lowBytes);
        target.a = 255;
    }
}

/// The first pixel whose centre lies at or after a coordinate, so that neighbouring triangles share none.
int firstPixel(float coordinate, float low, float high) {
    return static_cast<int>(std::ceil(std::clamp(coordinate, low, high) - 0.5f));
}

// `y` must lie between two corners of different height. The rows that `drawTriangle` visits see to
// that, so `edge.y` is not zero.
float edgeAt(const Vertex& upper, const Vertex& lower, float y) {
    const Vec2 edge = lower.position - upper.position;
    return upper.position.x + edge.x * (y - upper.position.y) / edge.y;
}

void drawTriangle(Bitmap& target, const Box& clip, const Bitmap* texture, std::array<Vertex, 3> corners) {
    // Read before the sort, which may put another corner first. The whole triangle takes this one
    // colour.
    const Pixel color = corners[0].color;
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const auto& [top, middle, bottom] = corners;
    const Vec2 a = middle.position - top.position;
    const Vec2 b = bottom.position - top.position;
    const float area = a.x * b.y - a.y * b.x;
    // Flat triangles have no area to divide by, and infinite or NaN corners are turned away here
    // as well.
    if (!std::isnormal(area)) {
        return;
    }
    const Vec2 size = texture != nullptr ? Vec2(texture->width, texture->height) : Vec2(0);
    // How far the texel moves for one pixel to the right, and below for one pixel down. Both are
    // constant over the triangle, and dividing by the signed area makes either winding work.
    const Vec2 perColumn = ((middle.uv - top.uv) * b.y - (bottom.uv - top.uv) * a.y) * size / area;
    const Vec2 perRow = ((bottom.uv - top.uv) * a.x - (middle.uv - top.uv) * b.x) * size / area;

    const int endRow = firstPixel(bottom.position.y, clip.min.y, clip.max.y);
    for (int row = firstPixel(top.position.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // The edge from top to bottom spans every row, while the other side changes edge at the
        // middle corner. Which of them is on the left varies, hence the min and max.
        const float longEdge = edgeAt(top, bottom, y);
        const float shortEdge = y < middle.position.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        const int first = firstPixel(std::min(longEdge, shortEdge), clip.min.x, clip.max.x);
        const int end = firstPixel(std::max(longEdge, shortEdge), clip.min.x, clip.max.x);
        // The texel at the centre of column 0, even if that lies outside the triangle. The half
        // texel is taken off because `sample` counts from the first texel's centre.
        const Vec2 rowStart =
            top.uv * size - 0.5f + perRow * (y - top.position.y) + perColumn * (0.5f - top.position.x);
        Pixel* pixels = &target.at(0, row);
        for (int x = first; x < end; ++x) {
            const Pixel texel = texture ? sample(*texture, rowStart + perColumn * static_cast<float>(x)) : white;
            blend(pixels[x], color == white ? texel : tinted(texel, color));
        }
    }
}

void stretch(const Bitmap& source, Bitmap& target) {
    // Centres are mapped to centres: from 2 texels to 4, column 1 reads at 1.5 * 0.5 - 0.5 = 0.25.
    const Vec2 step = Vec2(source.width, source.height) / Vec2(target.width, target.height);
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            target.at(x, y) = sample(source, (Vec2(x, y) + 0.5f) * step - 0.5f);
        }
    }
}

// Halves the picture `steps` times and stretches it back level by level, so each further step
// spreads the blur about twice as far.
void blur(Bitmap& picture, int steps) {
    if (steps > 0) {
        Bitmap half = picture.halved();
        blur(half, steps - 1);
        stretch(half, picture);
    }
}

}  // namespace

Bitmap Rasteriser::render(const DrawList& whole) {
    const DrawList list = textures.beginFrame(whole);
    Bitmap frame(static_cast<int>(list.size.x), static_cast<int>(list.size.y), DrawList::background);
    std::size_t drawn = 0;
    for (const Batch& batch : list.batches) {
        const Bitmap* texture = batch.texture ? &textures.get(batch) : nullptr;
        // `drawTriangle` writes without checking, so the clip must never reach beyond the frame.
        const Box clip = intersection(batch.clip, {Vec2(0), Vec2(frame.width, frame.height)});
        for (std::size_t i = batch.first; hasArea(clip) && i < batch.first + batch.count; i += 3) {
            drawTriangle(frame, clip, texture, {list.vertices[i], list.vertices[i + 1], list.vertices[i + 2]});
        }
        // Batches that are clipped away count too. A `blurredBatches` of 0 never matches, since
        // the count starts at 1.
        if (++drawn == list.blurredBatches) {
            blur(frame, DrawList::blurSteps);
        }
    }
    return frame;
}

}  // namespace engine
