#pragma once

#include "engine/base/failure.h"
#include "engine/draw/culling.h"

#include <algorithm>
#include <map>

namespace engine {

/// A renderer's own form of the textures that it drew lately.
template <class Loaded>
class TextureCache {
public:
    explicit TextureCache(std::function<Loaded(Bitmap)> upload) : upload(std::move(upload)) {}

    /// Loads the batch's texture if need be. One that cannot be loaded counts a failure and is transparent.
    const Loaded& get(const Batch& batch) { return entryFor(batch).loaded; }

    /// What of the frame has to be drawn. What is hidden is loaded too, but only a little in each frame: so a kitchen
    /// is ready when the menu over it closes.
    DrawList prepare(const DrawList& list) {
        DrawList shown = culled(list, [this](const Batch& batch) { return entryFor(batch).silhouette; });
        for (const Batch& batch : list.batches) {
            if (batch.texture && (bytesLoadedNow < bytesLoadedAhead || entries.contains(keyOf(batch)))) {
                entryFor(batch);
            }
        }
        return shown;
    }

    /// Lets go of what nobody can draw again and of what was not drawn for a while; when there is much, also of
    /// whatever has been idle longest.
    void endFrame() {
        std::erase_if(entries, [this](const auto& entry) {
            return entry.first.texture.use_count() == 1 || frame - entry.second.lastFrame > framesKept;
        });
        std::size_t bytes = 0;
        for (const auto& [key, entry] : entries) {
            bytes += entry.bytes;
        }
        while (bytes > comfortableBytes) {
            const auto idlest = std::ranges::min_element(entries, {}, [](auto& each) { return each.second.lastFrame; });
            if (idlest->second.lastFrame == frame) {
                break;
            }
            bytes -= idlest->second.bytes;
            entries.erase(idlest);
        }
        bytesLoadedNow = 0;
        ++frame;
    }

    void clear() { entries.clear(); }

private:
    static constexpr std::size_t comfortableBytes = std::size_t{32} << 20;
    static constexpr std::size_t bytesLoadedAhead = std::size_t{512} << 10;
    static constexpr int framesKept = 60 * 30;

    struct Key {
        Texture texture;
        int reduction;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Loaded loaded;
        Silhouette silhouette;
        std::size_t bytes;
        std::int64_t lastFrame = 0;
    };

    static Key keyOf(const Batch& batch) { return {batch.texture, batch.reduction}; }

    Entry& entryFor(const Batch& batch) {
        auto found = entries.find(keyOf(batch));
        if (found == entries.end()) {
            Bitmap pixels = pixelsFor(batch);
            const Silhouette silhouette = Silhouette::of(pixels);
            const std::size_t bytes = pixels.pixels.size() * sizeof(Pixel);
            bytesLoadedNow += bytes;
            found = entries.emplace(keyOf(batch), Entry{upload(std::move(pixels)), silhouette, bytes}).first;
        }
        found->second.lastFrame = frame;
        return found->second;
    }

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
    std::size_t bytesLoadedNow = 0;
    std::int64_t frame = 0;
};

}  // namespace engine
