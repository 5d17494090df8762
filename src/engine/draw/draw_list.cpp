/*
 * Builds the draw list of one frame. Drawables are visited in stage order and append triangles
 * through a painter, the immediate-mode interface follows, and last come the pictures of hidden
 * objects that will open soon. Those objects stand in a list that lasts between frames:
 * `readyAhead` adds to it, and `stopReadying` and a check in each frame remove from it.
 */
#include "engine/draw/draw_list.h"

#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/draw/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Its pictures grow while it opens, through smaller copies, which are readied too: for a second of steps.
constexpr std::int64_t stepsReadiedWhenShown = 60;
/// What a hidden screen would show changes seldom, and looking costs a little of every frame.
constexpr int framesBetweenLooks = 30;

struct Readied {
    Ref<Object> root;
    std::vector<Batch> pictures;
    int framesToNextLook = 0;
    std::optional<std::int64_t> shownAt;  ///< the step
};

std::vector<Readied>& readied() {
    static std::vector<Readied> objects;
    return objects;
}

void paint(Drawable& drawable, const Appearance& appearance, const Affine& toScreen, DrawList& list) {
    const Color tint = drawable.tint() * Color{}.withAlpha(appearance.alpha);
    // What is fully transparent or clipped away is not asked to draw at all.
    if (tint.a <= 0 || !hasArea(appearance.clip)) {
        return;
    }
    const Box clip = toScreen.apply(appearance.clip);
    // Batches need their clip in whole screen pixels, hence the rounding.
    Painter painter(list, toScreen * appearance.toWorld, tint, {glm::round(clip.min), glm::round(clip.max)});
    guarded("drawing", [&] { drawable.draw(painter); });
}

void nameWhatIsReadied(const Affine& toScreen, DrawList& list) {
    // The test also notes the step at which an object is first seen active. Shown at step 100, it
    // is still readied at 160 and goes at 161. Destroyed objects go here too, so the loop below
    // can follow every root.
    std::erase_if(readied(), [](Readied& each) {
        if (each.root && each.root->isActiveInHierarchy() && !each.shownAt) {
            each.shownAt = frameCount();
        }
        return !each.root || (each.shownAt && frameCount() - *each.shownAt > stepsReadiedWhenShown);
    });
    for (Readied& each : readied()) {
        // The counter starts at 0, so a new object is looked at in its first frame. After that,
        // thirty frames reuse the stored pictures before the next look.
        if (--each.framesToNextLook < 0) {
            each.framesToNextLook = framesBetweenLooks;
            DrawList named;
            for (const auto& [component, appearance] :
                 stageHidden(*each.root, [](Component& component) { return isA<Drawable>(component); })) {
                Painter painter = Painter::readying(named, toScreen * appearance.toWorld);
                guarded("readying a picture", [&] { static_cast<Drawable&>(*component).drawAhead(painter); });
            }
            const auto key = [](const Batch& batch) { return std::pair(batch.texture.get(), batch.reduction); };
            // `unique` only drops neighbours that are equal, so the pictures are sorted by the
            // same key first.
            std::ranges::sort(named.ahead, {}, key);
            const auto repeated = std::ranges::unique(named.ahead, {}, key);
            named.ahead.erase(repeated.begin(), repeated.end());
            each.pictures = std::move(named.ahead);
        }
        list.ahead.insert(list.ahead.end(), each.pictures.begin(), each.pictures.end());
    }
}

}  // namespace

void readyAhead(Object& object) {
    // Asking again for the same object changes nothing, and its step count goes on.
    if (std::ranges::none_of(readied(), [&object](const Readied& each) { return each.root.get() == &object; })) {
        readied().push_back({object});
    }
}

void stopReadying(const Object& object) {
    std::erase_if(readied(), [&object](const Readied& each) { return each.root.get() == &object; });
}

// The caller must fill the returned run before the next call, since growing the vector can move
// it.
Vertex* DrawList::append(const Texture& texture, int reduction, const Box& clip, std::size_t count) {
    const auto isAlike = [&](const Batch& batch) {
        return batch.texture == texture && batch.reduction == reduction && batch.clip.min == clip.min &&
               batch.clip.max == clip.max;
    };
    const std::size_t first = vertices.size();
    // When the batch count equals the blurred count, the list is empty or its last batch belongs
    // to the blur. Joining that one would blur the new vertices too.
    if (batches.size() == blurredBatches || !isAlike(batches.back())) {
        batches.push_back({texture, reduction, clip, first});
    }
    batches.back().count += count;
    vertices.resize(first + count);
    return vertices.data() + first;
}

DrawList drawScene() {
    DrawList list{.size = screenSize()};
    const Affine toScreen = worldToScreen();
    const bool blurs = Camera::main() && Camera::main()->blur;
    for (const auto& [component, appearance] : stage<Drawable>(StageFor::Drawing)) {
        paint(static_cast<Drawable&>(*component), appearance, toScreen, list);
        // Overwritten after each such drawable, so the blur takes in everything up to the last one
        // in layer 0 or below.
        if (blurs && appearance.layer <= 0) {
            list.blurredBatches = list.batches.size();
        }
    }
    gui::draw(list);
    nameWhatIsReadied(toScreen, list);
    return list;
}

}  // namespace engine
