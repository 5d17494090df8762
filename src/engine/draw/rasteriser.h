#pragma once

#include "engine/draw/texture_cache.h"

namespace engine {

/// Draws frames without a GPU, filtered and blended as a GPU would. SDL's own software renderer does neither for
/// triangles.
class Rasteriser {
public:
    Bitmap render(const DrawList& whole);

private:
    TextureCache<Bitmap> textures{[](Bitmap pixels) { return pixels; }};
};

}  // namespace engine
