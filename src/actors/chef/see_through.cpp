#include "actors/chef/see_through.h"

#include "actors/chef/player_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/drawable.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/space/collider.h"

#include <algorithm>
#include <glm/common.hpp>

namespace zestora {

ENGINE_COMPONENT(PlayerSeeThrough);

namespace {

constexpr float fadePerSecond = 6;
constexpr float lookInterval = 0.25f;  ///< seconds; a station may open or change while she stands

float areaOf(const engine::Box& box) {
    const engine::Vec2 size = glm::max(box.size(), engine::Vec2(0));
    return size.x * size.y;
}

engine::Box overlapOf(const engine::Box& a, const engine::Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool isWithin(const engine::Object& object, const engine::Object& other) {
    for (const engine::Object* step = &object; step != nullptr; step = step->parent().get()) {
        if (step == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<engine::Box> PlayerSeeThrough::coveredStations(const PlayerController& chef) {
    const auto drawing = chef.object().findInChildren<engine::Skeleton>();
    if (!drawing) {
        return {};
    }
    const engine::Box body = drawing->object().toWorld().apply(drawing->bounds());
    const float depth = drawing->object().position().z;
    const auto& at = chef.curTargetObj;
    std::vector<engine::Box> covered;
    for (const auto& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        const engine::Object& station = collider->object();
        if (station.tag != "targetCol" || !collider->isEnabled() ||
            (at && (isWithin(station, *at) || isWithin(*at, station)))) {
            continue;
        }
        // What of the station is drawn behind her.
        std::optional<engine::Box> picture;
        for (const auto& drawn : station.findAllInChildren<engine::Drawable>()) {
            const engine::Object& part = drawn->object();
            if (drawn->isEnabled() && drawn->tint().a > 0 && part.position().z > depth) {
                const engine::Box box = part.toWorld().apply(drawn->bounds());
                picture = picture ? engine::Box{glm::min(picture->min, box.min), glm::max(picture->max, box.max)} : box;
            }
        }
        if (picture && areaOf(overlapOf(*picture, body)) > coverage * areaOf(*picture)) {
            covered.push_back(*picture);
        }
    }
    return covered;
}

void PlayerSeeThrough::lateUpdate() {
    const auto& chef = PlayerController::player;
    if (!chef) {
        return;
    }
    // Only where she stands: in passing she may cross anything.
    sinceLook += engine::deltaTime();
    if (chef->isMove) {
        isCovering = false;
    } else if (wasMoving || sinceLook >= lookInterval) {
        isCovering = !coveredStations(*chef).empty();
        sinceLook = 0;
    }
    wasMoving = chef->isMove;
    auto& opacity = object().get<engine::Opacity>();
    const float wanted = isCovering ? faded : 1;
    const float step = fadePerSecond * engine::deltaTime();
    opacity.alpha =
        opacity.alpha < wanted ? std::min(wanted, opacity.alpha + step) : std::max(wanted, opacity.alpha - step);
}

}  // namespace zestora
