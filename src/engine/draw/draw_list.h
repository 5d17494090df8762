#pragma once

#include "engine/base/math.h"
#include "engine/draw/texture.h"

#include <vector>

namespace engine {

class Object;

struct Vertex {
    Vec2 position;  ///< screen pixels from the top left
    Pixel color;    ///< premultiplied; the same for a whole triangle
    Vec2 uv;        ///< from the texture's top left

    bool operator==(const Vertex&) const = default;
};

/// Consecutive triangles that share a texture and a clip.
struct Batch {
    Texture texture;    ///< empty for plain colour
    int reduction = 0;  ///< how often the texture is halved first, for a picture that is shown small
    Box clip;           ///< whole screen pixels
    std::size_t first = 0;
    std::size_t count = 0;
};

/// One frame as triangles, back to front: all that a renderer needs to know.
struct DrawList {
    /// The blur halves the picture this often, and then doubles it back.
    static constexpr int blurSteps = 3;
    static constexpr Pixel background{42, 18, 9, 255};

    Vec2 size{0};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::size_t blurredBatches = 0;  ///< this many batches from the start are blurred together
    /// Pictures that hidden objects will show soon, with no vertices: a renderer loads them, but draws none of them.
    std::vector<Batch> ahead;

    /// Makes room for a run of vertices, in the last batch if that is alike.
    Vertex* append(const Texture& texture, int reduction, const Box& clip, std::size_t count);
};

/// Draws the scene as it stands, and the immediate-mode pass over it. The list also names, in `ahead`, what the
/// objects given to `readyAhead` would draw.
DrawList drawScene();

/// A hidden screen that will soon open with many pictures: each frame names them, as the screen would show them, so
/// that a renderer loads them a little at a time beforehand, as it does what a menu hides, and not all in the frame
/// that opens it. Until a second after the object is active in the scene, or it is destroyed or given to
/// `stopReadying`.
void readyAhead(Object& object);
void stopReadying(const Object& object);

}  // namespace engine
