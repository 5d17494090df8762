#include "engine/draw/draw_list.h"

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/draw/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

#include <glm/common.hpp>

namespace engine {
namespace {

void paint(Drawable& drawable, const Appearance& appearance, const Affine& toScreen, DrawList& list) {
    const Color tint = drawable.tint() * Color{}.withAlpha(appearance.alpha);
    if (tint.a <= 0 || !hasArea(appearance.clip)) {
        return;
    }
    const Box clip = toScreen.apply(appearance.clip);
    Painter painter(list, toScreen * appearance.toWorld, tint, {glm::round(clip.min), glm::round(clip.max)});
    guarded("drawing", [&] { drawable.draw(painter); });
}

}  // namespace

Vertex* DrawList::append(const Texture& texture, int reduction, const Box& clip, std::size_t count) {
    const auto isAlike = [&](const Batch& batch) {
        return batch.texture == texture && batch.reduction == reduction && batch.clip.min == clip.min &&
               batch.clip.max == clip.max;
    };
    const std::size_t first = vertices.size();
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
        if (blurs && appearance.layer <= 0) {
            list.blurredBatches = list.batches.size();
        }
    }
    gui::draw(list);
    return list;
}

}  // namespace engine
