#pragma once

#include "engine/base/failure.h"
#include "engine/draw/draw_list.h"

#include <map>

namespace engine {

/// A renderer's own form of the textures that it drew lately.
template <class Loaded>
class TextureCache {
public:
    explicit TextureCache(std::function<Loaded(Bitmap)> upload) : upload(std::move(upload)) {}

    /// Loads the batch's texture if need be. One that cannot be loaded counts a failure and is transparent.
    const Loaded& get(const Batch& batch) {
        const Key key{batch.texture, batch.reduction};
        auto found = entries.find(key);
        if (found == entries.end()) {
            Bitmap pixels = pixelsFor(batch);
            const std::size_t bytes = pixels.pixels.size() * sizeof(Pixel);
            found = entries.emplace(key, Entry{upload(std::move(pixels)), bytes}).first;
        }
        found->second.lastFrame = frame;
        return found->second.loaded;
    }

    /// Lets go of what nobody can draw again, and of what was not drawn for a while: sooner when there is much.
    void endFrame() {
        std::size_t bytes = 0;
        for (const auto& [key, entry] : entries) {
            bytes += entry.bytes;
        }
        const std::int64_t patience = bytes > comfortableBytes ? framesKeptWhenFull : framesKept;
        std::erase_if(entries, [&](const auto& entry) {
            return entry.first.texture.use_count() == 1 || frame - entry.second.lastFrame > patience;
        });
        ++frame;
    }

    void clear() { entries.clear(); }

private:
    static constexpr std::size_t comfortableBytes = std::size_t{40} << 20;
    static constexpr int framesKept = 60 * 30;
    static constexpr int framesKeptWhenFull = 60;

    struct Key {
        Texture texture;
        int reduction;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Loaded loaded;
        std::size_t bytes;
        std::int64_t lastFrame = 0;
    };

    static Bitmap pixelsFor(const Batch& batch) {
        Bitmap pixels(1, 1);
        guarded("loading a picture", [&] { pixels = batch.texture->makePixels(); });
        for (int i = 0; i < batch.reduction; ++i) {
            pixels = pixels.halved();
        }
        return pixels;
    }

    std::function<Loaded(Bitmap)> upload;
    std::map<Key, Entry> entries;
    std::int64_t frame = 0;
};

}  // namespace engine
