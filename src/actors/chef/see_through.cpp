#include "actors/chef/see_through.h"

#include "actors/chef/player_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/space/collider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <iterator>

namespace zestora {

ENGINE_COMPONENT(PlayerSeeThrough);

namespace {

constexpr float fadePerSecond = 6;

constexpr int samples = 10;  ///< a side of the grid of points at which a tap area is looked at

/// How much of the area the pictures cover, by a grid of points over it.
float shareCovered(const engine::Box& area, const std::vector<engine::Box>& allPictures) {
    std::vector<engine::Box> pictures;
    std::ranges::copy_if(allPictures, std::back_inserter(pictures),
                         [&area](const engine::Box& box) { return box.overlaps(area); });
    int covered = 0;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const engine::Vec2 point =
                area.min + area.size() * engine::Vec2((column + 0.5f) / samples, (row + 0.5f) / samples);
            covered += std::ranges::any_of(pictures, [point](const engine::Box& box) { return box.contains(point); });
        }
    }
    return static_cast<float>(covered) / (samples * samples);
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

const std::vector<engine::Ref<engine::Collider>>& PlayerSeeThrough::stationsAround(engine::Object& chef) {
    // She stands among the stations of her own kitchen, under the same top object.
    engine::Object* top = &chef;
    while (top->parent() && top->parent().get() != &engine::sceneRoot()) {
        top = top->parent().get();
    }
    if (kitchen.get() != top) {
        kitchen = top;
        stations.clear();
        for (const auto& collider : top->findAllInChildren<engine::Collider>(engine::Hidden::Include)) {
            if (collider->object().tag == "targetCol") {
                stations.push_back(collider);
            }
        }
    }
    return stations;
}

std::vector<engine::Box> PlayerSeeThrough::coveredStations(PlayerController& chef) {
    const auto drawing = chef.object().findInChildren<engine::Skeleton>();
    if (!drawing) {
        return {};
    }
    std::vector<engine::Box> body = drawing->partBounds();
    for (engine::Box& part : body) {
        part = drawing->object().toWorld().apply(part);
    }
    engine::Box outline = body.empty() ? engine::Box{} : body.front();
    for (const engine::Box& part : body) {
        outline = {glm::min(outline.min, part.min), glm::max(outline.max, part.max)};
    }
    const float depth = drawing->object().position().z;
    const auto& at = chef.curTargetObj;
    std::vector<engine::Box> covered;
    for (const auto& collider : stationsAround(chef.object())) {
        if (!collider) {
            continue;
        }
        const engine::Object& station = collider->object();
        if (!collider->isRunning() || (at && (isWithin(station, *at) || isWithin(*at, station)))) {
            continue;
        }
        // Its tap area stands for its picture: what the player must be able to see to tap it.
        const engine::Box area = collider->worldBox();
        if (station.position().z > depth && area.overlaps(outline) && shareCovered(area, body) > coverage) {
            covered.push_back(area);
        }
    }
    return covered;
}

void PlayerSeeThrough::lateUpdate() {
    const auto& chef = PlayerController::player;
    if (!chef) {
        return;
    }
    // Only where she stands, as she comes to a stop: in passing she may cross anything.
    if (chef->isMove) {
        isCovering = false;
    } else if (wasMoving) {
        isCovering = !coveredStations(*chef).empty();
    }
    wasMoving = chef->isMove;
    auto& opacity = object().get<engine::Opacity>();
    const float wanted = isCovering ? faded : 1;
    // Frames, not game time, since a lesson stops the clock.
    const float step = fadePerSecond * engine::stepSeconds;
    opacity.alpha =
        opacity.alpha < wanted ? std::min(wanted, opacity.alpha + step) : std::max(wanted, opacity.alpha - step);
}

}  // namespace zestora
