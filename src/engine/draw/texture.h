#pragma once

#include "engine/draw/bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The promise of some pixels. A renderer asks for them when it first draws them, and again if it has let them go.
struct TextureSource {
    std::function<Bitmap()> makePixels;  ///< premultiplied
    std::string name;                    ///< for reports; may be empty
    /// `makePixels` touches nothing shared, so a renderer may run it away from the main thread.
    bool madeAnywhere = false;
};

using Texture = std::shared_ptr<const TextureSource>;

inline Texture makeTexture(std::function<Bitmap()> makePixels) {
    return std::make_shared<const TextureSource>(TextureSource{std::move(makePixels)});
}

inline Texture makeTexture(TextureSource source) {
    return std::make_shared<const TextureSource>(std::move(source));
}

}  // namespace engine
