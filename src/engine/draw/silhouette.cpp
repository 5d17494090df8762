/*
 * Two boxes are read off a bitmap: one around everything that shows, and one that is opaque
 * throughout. The second is sought around the middle column of the first. Both are found in whole
 * texels, then moved by one texel for filtering and divided by the bitmap's size.
 */
#include "engine/draw/silhouette.h"

#include "engine/draw/bitmap.h"

#include <algorithm>

namespace engine {
namespace {

/// Texels; the right and the bottom ones are not included.
struct Block {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Clamped separately, since two negative sides would multiply to a positive area.
    int area() const { return std::max(right - left, 0) * std::max(bottom - top, 0); }
};

Block inkOf(const Bitmap& pixels) {
    // Starts inside out, so the first row with ink sets every side and a blank bitmap keeps an
    // area of 0.
    Block ink{pixels.width, pixels.height, 0, 0};
    for (int y = 0; y < pixels.height; ++y) {
        int left = 0;
        int right = pixels.width;
        while (left < right && pixels.at(left, y) == Pixel{}) {
            ++left;
        }
        while (left < right && pixels.at(right - 1, y) == Pixel{}) {
            --right;
        }
        if (left < right) {
            ink = {std::min(ink.left, left), std::min(ink.top, y), std::max(ink.right, right), y + 1};
        }
    }
    return ink;
}

// If the pixel at `x` is not opaque, the run may still reach up to it from the left; otherwise it
// is empty.
Block opaqueRun(const Bitmap& pixels, int x, int y) {
    Block run{x, y, x, y + 1};
    while (run.right < pixels.width && pixels.at(run.right, y).a == 255) {
        ++run.right;
    }
    while (run.left > 0 && pixels.at(run.left - 1, y).a == 255) {
        --run.left;
    }
    return run;
}

/// Nearly the largest opaque block that meets the column.
Block solidAround(const Bitmap& pixels, int column) {
    constexpr int topsTried = 64;
    std::vector<Block> rows;
    rows.reserve(pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        rows.push_back(opaqueRun(pixels, column, y));
    }
    Block best;
    // Tries at most 64 tops: a height of 1000 gives steps of 16 and 63 tops.
    for (int top = 0; top < pixels.height; top += pixels.height / topsTried + 1) {
        Block block = rows[top];
        // Further rows only narrow the block, so once its area is gone the search can stop.
        for (int y = top; y < pixels.height && block.area() > 0; ++y) {
            block = {std::max(block.left, rows[y].left), top, std::min(block.right, rows[y].right), y + 1};
            best = block.area() > best.area() ? block : best;
        }
    }
    return best;
}

/// A side that lies on the texture's edge stays there, since filtering reads nothing beyond.
Box toShares(const Block& block, int growth, const Bitmap& pixels) {
    if (block.area() == 0) {
        return {};
    }
    // With 100 texels, a left side at 10 becomes 0.09 for ink and 0.11 for solid. A solid block
    // one texel wide turns inside out, and so has no area.
    const auto share = [](int line, int shift, int last) {
        return static_cast<float>(line == 0 || line == last ? line : line + shift) / static_cast<float>(last);
    };
    return {{share(block.left, -growth, pixels.width), share(block.top, -growth, pixels.height)},
            {share(block.right, growth, pixels.width), share(block.bottom, growth, pixels.height)}};
}

}  // namespace

Silhouette Silhouette::of(const Bitmap& pixels) {
    const Block ink = inkOf(pixels);
    return {toShares(ink, 1, pixels), toShares(solidAround(pixels, (ink.left + ink.right) / 2), -1, pixels)};
}

}  // namespace engine
