/*
 * Leaves out of a frame what opaque rectangles drawn later hide. The batches are walked from last
 * to first, so that when a shape is looked at, the cover already holds the rectangles collected
 * from in front of it. A large rectangle is first cut down to the pieces of its ink that still
 * show, and then adds its own opaque part to the cover. The result is gathered backwards and
 * turned round at the end, when the batches also get their final offsets. Blurred batches are kept
 * whole or dropped together.
 */
#include "engine/draw/culling.h"

#include "engine/draw/stage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace engine {
namespace {

constexpr std::size_t triangleVertices = 3;
constexpr std::size_t quadVertices = 6;

/// In pixels. Less than this is cheaper to draw than to cut away.
constexpr float smallestSaving = 48 * 48;

float areaOf(const Box& box) {
    // Two negative sides would multiply to a positive area, so a box without area is caught first.
    return hasArea(box) ? box.size().x * box.size().y : 0;
}

Box spanning(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

/// The whole pixels whose centres lie in the box, which are the ones that it colours.
Box pixelsIn(const Box& box) {
    // Pixel n has its centre at n + 0.5. A box from 0.6 to 2.4 gives ceil(0.1) = 1 and ceil(1.9) =
    // 2, so only pixel 1, whose centre is 1.5.
    return {glm::ceil(box.min - 0.5f), glm::ceil(box.max - 0.5f)};
}

/// Two triangles that make an upright rectangle of one colour, by two opposite corners.
struct Quad {
    // Takes the first and third of the last six vertices as opposite corners, rebuilds all six
    // from them and asks for an exact match. The order is the one in which `Painter::fan` writes
    // four corners; a turned shape or one of mixed colours fails and is handled as triangles.
    static std::optional<Quad> endingOf(std::span<const Vertex> vertices, bool isTextured) {
        if (vertices.size() < quadVertices) {
            return std::nullopt;
        }
        const std::span last = vertices.last(quadVertices);
        const Quad quad{last[0], last[2]};
        // `placeOf` divides by the extent of the texture coordinates, so a textured quad must have
        // some in both directions.
        const bool isMapped = !isTextured || hasArea(spanning(quad.from.uv, quad.to.uv));
        return isMapped && hasArea(quad.box()) && std::ranges::equal(last, quad.vertices()) ? std::optional(quad)
                                                                                            : std::nullopt;
    }

    std::array<Vertex, quadVertices> vertices() const {
        const Vertex across{{to.position.x, from.position.y}, from.color, {to.uv.x, from.uv.y}};
        const Vertex opposite{to.position, from.color, to.uv};
        const Vertex along{{from.position.x, to.position.y}, from.color, {from.uv.x, to.uv.y}};
        return {from, across, opposite, from, opposite, along};
    }

    Box box() const { return spanning(from.position, to.position); }

    /// Where a part of the texture shows.
    Box placeOf(const Box& uv) const {
        // Maps texture coordinates linearly to the screen: with u from 0 to 1 over x from 100 to
        // 300, u = 0.25 lands at 150. The intersection is for a quad that shows only part of its
        // texture, where the rest would land outside it.
        const auto at = [this](Vec2 point) {
            return from.position + (point - from.uv) / (to.uv - from.uv) * (to.position - from.position);
        };
        return hasArea(uv) ? intersection(spanning(at(uv.min), at(uv.max)), box()) : Box{};
    }

    // The new corners run from least to greatest, and each gets its own texture coordinates, so a
    // mirrored quad stays mirrored.
    Quad part(const Box& place) const {
        const auto at = [this](Vec2 point) {
            const Vec2 share = (point - from.position) / (to.position - from.position);
            return Vertex{point, from.color, glm::clamp(from.uv + share * (to.uv - from.uv), 0.0f, 1.0f)};
        };
        return {at(place.min), at(place.max)};
    }

    Vertex from;
    Vertex to;
};

/// The opaque rectangles of the screen, in whole pixels.
class Cover {
public:
    void add(const Box& solid) {
        // A hair is left for the rounding of whoever draws it.
        constexpr float hair = 0.01f;
        // An edge at 10.495 moves to 10.505, so pixel 10, whose centre it barely takes in, is not
        // counted as covered.
        const Box pixels = pixelsIn({solid.min + hair, solid.max - hair});
        if (areaOf(pixels) >= smallestSaving) {
            rectangles.push_back(pixels);
        }
    }

    /// Pieces that hold all of the box that shows, and none of it twice.
    std::vector<Box> expose(const Box& box) const {
        std::vector<Box> pieces;
        collect(box, rectangles, pieces);
        return pieces;
    }

private:
    // Subtracts the first cover that hides enough and goes on with the pieces around it, which do
    // not overlap: full-width strips above and below, then what is left and right between them. A
    // 100 by 100 box with its middle 50 by 50 hidden leaves two strips of 100 by 25 and two of 25
    // by 50.
    static void collect(const Box& box, std::span<const Box> covers, std::vector<Box>& pieces) {
        if (!hasArea(box)) {
            return;
        }
        for (; !covers.empty(); covers = covers.subspan(1)) {
            const Box hidden = intersection(box, covers.front());
            // A box smaller than the smallest saving can only be removed whole: one of 20 by 20
            // needs all of its 400 pixels hidden.
            if (areaOf(hidden) >= std::min(smallestSaving, areaOf(box))) {
                for (const Box& rest :
                     {Box{box.min, {box.max.x, hidden.min.y}}, Box{{box.min.x, hidden.max.y}, box.max},
                      Box{{box.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                      Box{{hidden.max.x, hidden.min.y}, {box.max.x, hidden.max.y}}}) {
                    collect(rest, covers.subspan(1), pieces);
                }
                return;
            }
        }
        pieces.push_back(box);
    }

    std::vector<Box> rectangles;
};

/// Goes through a frame from front to back, and so writes its vertices and batches in reverse.
class Culler {
public:
    Culler(const DrawList& list, const std::function<Silhouette(const Batch&)>& silhouetteOf)
        : list(list), silhouetteOf(silhouetteOf), screen{Vec2(0), list.size} {}

    DrawList run() && {
        const std::span batches(list.batches);
        // The index is one too high because it is unsigned and could not go below zero to end the
        // loop.
        for (std::size_t i = batches.size(); i > list.blurredBatches; --i) {
            cull(batches[i - 1]);
        }
        // The blur smears every pixel into its neighbours, so it needs all of them or none.
        if (!cover.expose(screen).empty()) {
            for (std::size_t i = list.blurredBatches; i > 0; --i) {
                keepWhole(batches[i - 1]);
            }
            // The blurred batches were added last, so they come first after the reversal, where
            // this count expects them. If they were dropped, it stays 0.
            kept.blurredBatches = list.blurredBatches;
        }
        std::ranges::reverse(kept.vertices);
        std::ranges::reverse(kept.batches);
        for (Batch& batch : kept.batches) {
            // Until here `first` counts from the other end. Of 18 kept vertices, a batch with
            // `first` 0 and 6 vertices now starts at 18 - 0 - 6 = 12.
            batch.first = kept.vertices.size() - batch.first - batch.count;
        }
        kept.size = list.size;
        return std::move(kept);
    }

private:
    std::span<const Vertex> verticesOf(const Batch& batch) const {
        return std::span(list.vertices).subspan(batch.first, batch.count);
    }

    void keep(std::span<const Vertex> vertices) {
        // Written backwards, so that the final reversal restores the order within each shape.
        kept.vertices.insert(kept.vertices.end(), vertices.rbegin(), vertices.rend());
    }

    void keepWhole(const Batch& batch) {
        kept.batches.push_back({batch.texture, batch.reduction, batch.clip, kept.vertices.size(), batch.count});
        keep(verticesOf(batch));
    }

    void cull(const Batch& batch) {
        const std::size_t first = kept.vertices.size();
        const Box clip = intersection(batch.clip, screen);
        // Shapes are peeled off the end, six vertices for a quad and otherwise three, so a batch's
        // count must be a multiple of three.
        for (std::span rest = verticesOf(batch); !rest.empty();) {
            const std::optional<Quad> quad = Quad::endingOf(rest, batch.texture != nullptr);
            quad ? cull(*quad, batch, clip) : cull(rest.last(triangleVertices), clip);
            rest = rest.first(rest.size() - (quad ? quadVertices : triangleVertices));
        }
        if (kept.vertices.size() > first) {
            kept.batches.push_back({batch.texture, batch.reduction, batch.clip, first, kept.vertices.size() - first});
        }
    }

    // A triangle is kept or dropped whole, judged by the box around it, and adds nothing to the
    // cover.
    void cull(std::span<const Vertex> triangle, const Box& clip) {
        const Box side = spanning(triangle[0].position, triangle[1].position);
        const Box box{glm::min(side.min, triangle[2].position), glm::max(side.max, triangle[2].position)};
        if (!cover.expose(intersection(box, clip)).empty()) {
            keep(triangle);
        }
    }

    void cull(const Quad& quad, const Batch& batch, const Box& clip) {
        Box ink = quad.box();
        Box solid = quad.box();
        // This comes before the silhouette is asked for, which keeps the promise that hidden
        // batches are not asked about.
        if (cover.expose(intersection(ink, clip)).empty()) {
            return;
        }
        if (batch.texture) {
            const Silhouette silhouette = silhouetteOf(batch);
            ink = quad.placeOf(silhouette.ink);
            solid = quad.placeOf(silhouette.solid);
        }
        // A small quad, such as one of 40 by 40, is neither cut nor used as cover.
        if (areaOf(quad.box()) < smallestSaving) {
            keep(quad.vertices());
            return;
        }
        for (const Box& piece : cover.expose(intersection(ink, clip))) {
            keep(quad.part(piece).vertices());
        }
        // Only now, after its own pieces are cut, or the quad would hide itself. With less than
        // full opacity, what lies behind still shows through.
        if (quad.from.color.a == 255) {
            cover.add(intersection(solid, clip));
        }
    }

    // Both references must outlive the run, which moves the result out and so can happen only
    // once.
    const DrawList& list;
    const std::function<Silhouette(const Batch&)>& silhouetteOf;
    Box screen;
    Cover cover;
    DrawList kept;
};

}  // namespace

DrawList culled(const DrawList& list, const std::function<Silhouette(const Batch&)>& silhouetteOf) {
    return Culler(list, silhouetteOf).run();
}

}  // namespace engine
