#pragma once

#include "engine/draw/bitmap.h"

#include <functional>
#include <memory>

namespace engine {

/// The promise of some pixels. A renderer asks for them when it first draws them, and again if it has let them go.
struct TextureSource {
    std::function<Bitmap()> makePixels;  ///< premultiplied
};

using Texture = std::shared_ptr<const TextureSource>;

inline Texture makeTexture(std::function<Bitmap()> makePixels) {
    return std::make_shared<const TextureSource>(TextureSource{std::move(makePixels)});
}

}  // namespace engine
