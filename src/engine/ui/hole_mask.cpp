/*
 * Describes each active hole as a rounded box in the object's space and uses that one description
 * for presses and for the picture. `draw` renders the shade into a small texture and keeps it
 * until the holes or the size change. Without holes it needs no texture and fills a plain
 * rectangle.
 */
#include "engine/ui/hole_mask.h"

#include "engine/draw/painter.h"
#include "engine/draw/stage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

/// The shade is soft, so a small texture stretched over the screen is enough.
constexpr int shadeWidth = 384;
constexpr int shadeHeight = 216;

}  // namespace

ENGINE_COMPONENT(HoleMask);

void HoleMask::describe(formats::Fields<HoleMask>& field) {
    field.base<Drawable>();
    field("holes", &HoleMask::holes);
    field("roundHoles", &HoleMask::roundHoles);
    field("cornerRadius", &HoleMask::cornerRadius);
    field("softness", &HoleMask::softness);
}

// Measures from a box smaller by the radius, then takes the radius off again, which rounds the
// corners. With a half size of 50 and a radius of 10, a point 60 to the right of the centre gives
// 20 - 10 = 10, and the centre gives -40 - 10 = -50.
float HoleMask::Hole::distanceTo(Vec2 point) const {
    const Vec2 beyond = glm::abs(point - centre) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

std::vector<HoleMask::Hole> HoleMask::activeHoles() const {
    const Affine toLocal = object().toWorld().inverse();
    std::vector<Hole> active;
    for (const auto* list : {&holes, &roundHoles}) {
        for (const Ref<Object>& hole : *list) {
            if (hole && hole->isActiveInHierarchy()) {
                const Box box = toLocal.apply(hole->worldBox());
                const Vec2 half = box.size() * 0.5f;
                // The largest radius that fits. It turns a square into a circle and limits
                // `cornerRadius`: a hole 30 high gets 15 instead of 22.
                const float fullyRound = std::min(half.x, half.y);
                active.push_back(
                    {box.centre(), half, list == &holes ? std::min(cornerRadius, fullyRound) : fullyRound});
            }
        }
    }
    return active;
}

bool HoleMask::acceptsPress(Vec2 local) {
    // Zero lies in the middle of the soft edge, so presses pass from where the shade is less than
    // half.
    return std::ranges::none_of(activeHoles(), [local](const Hole& hole) { return hole.distanceTo(local) < 0; });
}

Bitmap HoleMask::shade(const Box& area, const std::vector<Hole>& cuts, float edge) {
    Bitmap bitmap(shadeWidth, shadeHeight);
    // The first row of the bitmap is the top one, so y starts at the maximum and steps down.
    const Vec2 step = area.size() / Vec2(shadeWidth, -shadeHeight);
    // An edge spans at least two texels: on an area 1920 wide a texel is 5, so the least is 10.
    // This also keeps the bounds of `smoothstep` apart when the softness is zero.
    const float width = std::max(edge, 2 * step.x);
    for (int y = 0; y < shadeHeight; ++y) {
        for (int x = 0; x < shadeWidth; ++x) {
            const Vec2 point = Vec2(area.min.x, area.max.y) + (Vec2(x, y) + 0.5f) * step;
            float cover = 1;
            for (const Hole& hole : cuts) {
                // Multiplying lets overlapping holes merge, since one factor of zero is enough to
                // clear the point.
                cover *= glm::smoothstep(-width / 2, width / 2, hole.distanceTo(point));
            }
            const auto value = static_cast<std::uint8_t>(cover * 255);
            bitmap.at(x, y) = {value, value, value, value};
        }
    }
    return bitmap;
}

void HoleMask::draw(Painter& painter) {
    const Box area = bounds();
    std::vector<Hole> active = activeHoles();
    if (active.empty()) {
        painter.rectangle(area);
        return;
    }
    if (active != drawnHoles || area.size() != drawnSize) {
        // The lambda takes copies, as `active` is moved away right after.
        drawnShade = makeTexture([area, active, edge = softness] { return shade(area, active, edge); });
        drawnHoles = std::move(active);
        drawnSize = area.size();
    }
    painter.patch(drawnShade, area, {Vec2(0), Vec2(1)}, 0);
}

}  // namespace engine
