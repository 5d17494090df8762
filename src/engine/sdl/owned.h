#pragma once

#include "engine/draw/bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

/// Holds something of SDL's, and gives it back through `release`.
template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// A view of the bitmap's pixels, which must outlive it.
inline Owned<SDL_Surface, SDL_FreeSurface> surfaceOver(Bitmap& bitmap) {
    constexpr int bytes = sizeof(Pixel);
    return Owned<SDL_Surface, SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 8 * bytes, bitmap.width * bytes, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
