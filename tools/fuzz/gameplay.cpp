/*
 * Runs the game's controllers without a screen, so that a fuzzer can build a kitchen and play a
 * level in it. The constructor brings up the services before the game core and steps a few frames
 * after each. A kitchen must stand and a level must be loaded before playLevel, which builds
 * neither. Time passes only through stepFrames, which polls the services and then steps the world.
 */
#include "fuzz/gameplay.h"

#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "engine/engine.h"

namespace fuzz {

using namespace zestora;

namespace {

constexpr std::size_t inputsForOnePlay = 32;
constexpr int framesToStart = 3;
// At four seconds a frame, eight frames play 32 seconds of the level.
constexpr int framesOfPlay = 8;
/// Each frame of play lasts four seconds.
constexpr float haste = 240;

}  // namespace

Gameplay::Gameplay(const std::string& dataFolder)
    : world({.startTime = formats::DateTime(2027, 1, 5, 9, 0, 0, formats::DateTime::Kind::Utc)}),
      services(platform::Settings::defaults(), dataFolder) {
    engine::Template("services/remote_config").instantiate();
    ckFireCompleteTask::instance->InitializeRemoteConfig();
    stepFrames(framesToStart);
    engine::Template("game/core").instantiate();
    stepFrames(framesToStart);
}

void Gameplay::openKitchen(EnumCusine cuisine) {
    if (!ckSectionGeomatry::geomatry || ckGameController::currentGameCusine != cuisine) {
        rebuildKitchen(cuisine);
    }
}

void Gameplay::rebuildKitchen(EnumCusine cuisine) {
    if (const auto standing = ckSectionGeomatry::geomatry) {
        standing->object().name.clear();  // the controller replaces a kitchen that it does not know
    }
    // The cuisine is set before the load, which takes no argument of its own.
    ckGameController::SetCurrentCusine(cuisine);
    ckGameController::controller->LoadCusineGeomatry();
    stepFrames(framesToStart);
}

void Gameplay::playLevel() {
    Events::onLevelLoad.raise();
    ckKitchenControllerBase::instance->UpdateProcessIdsActive();
    ckGameController::ChangeState(GameState::InGame);
    engine::setTimeScale(haste);
    stepFrames(framesOfPlay);
    ckGameController::ChangeState(GameState::End);
    stepFrames(1);
}

void Gameplay::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        services.poll();
        world.step();
    }
}

bool isPickedForPlay(std::string_view input) {
    // The remainder runs from 0 to 31 and only 0 passes.
    return std::hash<std::string_view>()(input) % inputsForOnePlay == 0;
}

}  // namespace fuzz
