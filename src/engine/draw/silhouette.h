#pragma once

#include "engine/base/math.h"

namespace engine {

struct Bitmap;

/// Where a texture shows and where it hides what lies behind it, from 0 to 1 from its top left. Both boxes allow for
/// filtering, and may have no area.
struct Silhouette {
    /// `pixels` are premultiplied.
    static Silhouette of(const Bitmap& pixels);

    Box ink;    ///< all is transparent outside it
    Box solid;  ///< all is opaque inside it
};

}  // namespace engine
