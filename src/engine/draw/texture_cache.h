#pragma once

#include "engine/base/failure.h"
#include "engine/draw/culling.h"
#include "engine/draw/frame_costs.h"
#include "engine/draw/picture_maker.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Left to itself, the C library keeps the holes that backdrops leave in the heap: some 30 MiB in an hour's play.
void returnFreedMemory();
/// Gives each large block of pixels pages of its own, so that a decoded picture goes back to the system as soon as it
/// is uploaded, and not at the next frame's trim. That is the moment when two backdrops meet.
void keepLargeBlocksApart();

/// A renderer's own form of the textures that it drew lately.
template <class Loaded>
class TextureCache {
public:
    /// A renderer may hold on to what it drew last until it draws something else: `giveBack`, if there is one, makes it
    /// let go of what the cache let go of, before the cache loads more. Once a frame is enough: after that, the
    /// renderer holds only what it drew since.
    /// With a `maker`, the pictures that a frame hides or readies ahead are made on its thread, as many as it can, and
    /// only those that the frame shows are made here and now. Without one, all are made here, a little a frame.
    explicit TextureCache(std::function<Loaded(Bitmap)> upload, std::function<void()> giveBack = {},
                          std::unique_ptr<PictureMaker> maker = {})
        : upload(std::move(upload)), giveBack(std::move(giveBack)), maker(std::move(maker)) {}

    /// Loads the batch's texture if need be. One that cannot be loaded counts a failure and is transparent.
    const Loaded& get(const Batch& batch) { return entryFor(batch).loaded; }

    /// Answers with what of the frame has to be drawn. What is hidden is loaded too, and then what the list readies
    /// `ahead`, but only a little in each frame: so a kitchen is ready when the menu over it closes, and a screen's
    /// pictures when it opens. Both stay while they are named.
    DrawList beginFrame(const DrawList& list) {
        FrameCosts::current() = {};
        ++frame;
        heapTrimmedNow = false;
        givenBackNow = false;
        {
            const CostClock clock(FrameCosts::current().lettingGoMs);
            letGoOfOthers(list);
        }
        bytesLoadedNow = 0;
        bytesDecodedNow = 0;
        secondsMadeHereNow = 0;
        if (maker) {
            for (MadePicture& picture : maker->takeMade()) {
                made.push_back(std::move(picture));
            }
        }
        // The maker begins at the back, and what the frame shows is made here from the front, so that the two share the
        // pictures of a screen that opens.
        if (maker) {
            maker->want(wantedOf(list));
        }
        DrawList shown = culled(list, [this](const Batch& batch) { return entryFor(batch).silhouette; });
        if (maker) {
            storeMade();
        }
        for (const auto* batches : {&list.batches, &list.ahead}) {
            for (const Batch& batch : *batches) {
                const bool isMadeElsewhere = maker && batch.texture && batch.texture->madeAnywhere;
                if (batch.texture && !isMadeElsewhere && bytesDecodedNow < bytesDecodedAhead) {
                    entryFor(batch);
                }
            }
        }
        return shown;
    }

    /// Waits until the maker has made all that the last frame wanted; they are stored by the next `beginFrame`.
    void finishMaking() {
        if (maker) {
            maker->finish();
        }
    }

    void clear() { entries.clear(); }

private:
    static constexpr std::size_t comfortableBytes = std::size_t{24} << 20;
    static constexpr std::size_t byteFramesKeptWhenFull = std::size_t{6} << 20;
    static constexpr std::size_t bytesWorthReturning = std::size_t{4} << 20;
    static constexpr std::size_t bytesDecodedAhead = std::size_t{512} << 10;
    static constexpr std::size_t bytesUploadedAhead = std::size_t{4} << 20;
    static constexpr std::size_t framesKept = std::size_t{60} * 30;

    struct Key {
        Texture texture;
        int reduction;

        // The check reads the literal 0 of the comparison it writes itself as a null pointer.
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    struct Entry {
        Loaded loaded;
        Silhouette silhouette;
        std::size_t bytes;
        std::size_t lastFrame = 0;
    };

    static Key keyOf(const Batch& batch) { return {batch.texture, batch.reduction}; }

    std::size_t bytesHeld() const {
        std::size_t bytes = 0;
        for (const auto& [key, entry] : entries) {
            bytes += entry.bytes;
        }
        return bytes;
    }

    /// Of what nobody can draw again, and of what was not drawn for a while: sooner when there is much, and the sooner
    /// the larger it is. One backdrop thus leaves before the next is loaded.
    void letGoOfOthers(const DrawList& list) {
        for (const auto* batches : {&list.batches, &list.ahead}) {
            for (const Batch& batch : *batches) {
                if (const auto found = entries.find(keyOf(batch)); found != entries.end()) {
                    found->second.lastFrame = frame;
                }
            }
        }
        const std::size_t before = bytesHeld();
        std::erase_if(entries, [&](const auto& each) {
            const std::size_t idleFrames = frame - each.second.lastFrame;
            return each.first.texture.use_count() == 1 || idleFrames > framesKept ||
                   (before > comfortableBytes && idleFrames * each.second.bytes > byteFramesKeptWhenFull);
        });
        makeRoom(0);
        const std::size_t after = bytesHeld();
        if (after < before) {
            givenBack();
        }
        if (before - after + bytesLoadedNow > bytesWorthReturning) {
            trimHeap();
        }
    }

    /// The small pictures of a kitchen or a menu that closed would each stay a while, and together they weigh as much
    /// as a backdrop. Past comfort, what was drawn least lately goes first, until `more` bytes fit; what this frame
    /// draws stays.
    void makeRoom(std::size_t more) {
        if (evictFor(more)) {
            givenBack();
        }
    }

    void givenBack() {
        if (giveBack && !std::exchange(givenBackNow, true)) {
            giveBack();
        }
    }

    /// What the heap keeps of the last frames would otherwise lie under the pictures that this one loads.
    void trimHeap() {
        if (!std::exchange(heapTrimmedNow, true)) {
            returnFreedMemory();
        }
    }

    /// Whether anything went.
    bool evictFor(std::size_t more) {
        std::size_t held = bytesHeld();
        if (held + more <= comfortableBytes) {
            return false;
        }
        std::vector<typename std::map<Key, Entry>::iterator> idle;
        for (auto each = entries.begin(); each != entries.end(); ++each) {
            if (each->second.lastFrame != frame) {
                idle.push_back(each);
            }
        }
        std::ranges::sort(idle, {}, [](const auto& each) { return each->second.lastFrame; });
        const std::size_t before = held;
        for (const auto& each : idle) {
            if (held + more <= comfortableBytes) {
                break;
            }
            held -= each->second.bytes;
            entries.erase(each);
        }
        return held < before;
    }

    /// What the maker made, but only so much a frame, and nothing in a frame that has made much here already: uploading
    /// costs the main thread too.
    void storeMade() {
        constexpr double busySeconds = 0.008;
        if (secondsMadeHereNow > busySeconds) {
            return;
        }
        std::size_t bytes = 0;
        while (!made.empty() && bytes < bytesUploadedAhead) {
            MadePicture picture = std::move(made.front());
            made.pop_front();
            // Nobody else can draw what is not named any more.
            if (picture.texture.use_count() > 1 && !entries.contains({picture.texture, picture.reduction})) {
                bytes += picture.pixels.pixels.size() * sizeof(Pixel);
                store(std::move(picture)).lastFrame = frame;
            }
        }
    }

    std::deque<MadePicture>::iterator madeFor(const Batch& batch) {
        return std::ranges::find_if(made, [&batch](const MadePicture& picture) {
            return picture.texture == batch.texture && picture.reduction == batch.reduction;
        });
    }

    std::vector<PictureMaker::Wanted> wantedOf(const DrawList& list) {
        std::vector<PictureMaker::Wanted> wanted;
        for (const auto* batches : {&list.batches, &list.ahead}) {
            for (const Batch& batch : *batches) {
                if (batch.texture && batch.texture->madeAnywhere && !entries.contains(keyOf(batch)) &&
                    madeFor(batch) == made.end() &&
                    std::ranges::find(wanted, PictureMaker::Wanted(batch.texture, batch.reduction)) == wanted.end()) {
                    wanted.emplace_back(batch.texture, batch.reduction);
                }
            }
        }
        return wanted;
    }

    Entry& entryFor(const Batch& batch) {
        auto found = entries.find(keyOf(batch));
        if (found != entries.end()) {
            found->second.lastFrame = frame;
            return found->second;
        }
        if (const auto waiting = madeFor(batch); waiting != made.end()) {
            MadePicture picture = std::move(*waiting);
            made.erase(waiting);
            Entry& entry = store(std::move(picture));
            entry.lastFrame = frame;
            return entry;
        }
        trimHeap();
        MadePicture picture = maker && batch.texture->madeAnywhere ? maker->takeNow(batch.texture, batch.reduction)
                                                                   : MadePicture::make(batch.texture, batch.reduction);
        FrameCosts& loads = FrameCosts::current();
        if (!picture.wasMadeHere) {
            Entry& entry = store(std::move(picture));
            entry.lastFrame = frame;
            return entry;
        }
        secondsMadeHereNow += picture.seconds;
        ++loads.madeHere;
        loads.madeHereMs += picture.seconds * 1000;
        if (picture.seconds * 1000 > loads.slowestMadeHereMs) {
            loads.slowestMadeHereMs = picture.seconds * 1000;
            loads.slowestMadeHere = batch.texture->name;
        }
        bytesDecodedNow += (picture.pixels.pixels.size() * sizeof(Pixel)) << (2 * batch.reduction);
        Entry& entry = store(std::move(picture));
        entry.lastFrame = frame;
        return entry;
    }

    Entry& store(MadePicture picture) {
        if (!picture.failure.empty()) {
            reportFailure("loading a picture", picture.failure);
        }
        trimHeap();
        const std::size_t bytes = picture.pixels.pixels.size() * sizeof(Pixel);
        makeRoom(bytes);
        bytesLoadedNow += bytes;
        ++FrameCosts::current().uploaded;
        const CostClock clock(FrameCosts::current().uploadMs);
        return entries
            .insert_or_assign({picture.texture, picture.reduction},
                              Entry{upload(std::move(picture.pixels)), picture.silhouette, bytes})
            .first->second;
    }

    std::function<Loaded(Bitmap)> upload;
    std::function<void()> giveBack;
    std::unique_ptr<PictureMaker> maker;
    std::deque<MadePicture> made;  ///< by the maker, and not yet uploaded
    double secondsMadeHereNow = 0;
    std::map<Key, Entry> entries;
    std::size_t bytesLoadedNow = 0;
    std::size_t bytesDecodedNow = 0;  ///< a picture shown small is decoded whole before it is halved
    bool heapTrimmedNow = false;
    bool givenBackNow = false;
    std::size_t frame = 0;
};

}  // namespace engine
