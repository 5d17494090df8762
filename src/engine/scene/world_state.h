/*
 * Gathers the data of the current world in one place, so that `World` and the engine's free
 * functions work on the same state through `currentWorld`. The pointers in `sharedBySlot` own
 * nothing and rely on `sharedInOrder` to keep their objects alive.
 */
#pragma once

#include "engine/base/system.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

#include "formats/json.h"

#include <nlohmann/json.hpp>

#include <future>
#include <random>

namespace engine {

/// A scene read aside, while its parts are built.
struct World::SceneBeingBuilt {
    explicit SceneBeingBuilt(formats::Json&& description) : parts(std::move(description)) {}

    SceneInParts parts;
    // Set once the last part is made; the opening waits for a later step.
    bool isWhole = false;
};

/// The inside of the world, for the engine's scene layer only.
struct World::State {
    WorldOptions options;
    std::mt19937_64 random;

    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = stepSeconds;
    float timeScale = 1;
    double clockShift = 0;

    bool isLogging = true;
    bool isQuitRequested = false;
    std::vector<std::string> failures;
    Event<LogLevel, std::string_view> logged;
    Event<> resized;
    Event<> sceneLoaded;

    std::vector<void*> sharedBySlot;
    std::vector<std::shared_ptr<void>> sharedInOrder;
    std::vector<System*> systems;
    std::vector<std::function<void()>> posted;

    std::string sceneName;
    // Empty when no request is waiting. While a scene is read aside it stays set, and a difference
    // from `sceneBeingRead` shows a newer request.
    std::string nextScene;
    bool readsScenesAside = false;
    std::string sceneBeingRead;
    std::future<formats::Json> sceneRead;
    std::unique_ptr<SceneBeingBuilt> sceneBuilding;
    std::string sceneBuiltName;
    // The frame meter's count at the last stage, by which `step` tells whether a frame has been
    // shown since.
    std::int64_t framesShownWhenBuilt = 0;
    int stepsSinceBuilt = 0;
    std::unique_ptr<Object> root;
    Lifecycle lifecycle;
    Scheduler scheduler;
};

/// Throws when no world exists.
World::State& currentWorld();
bool worldExists();

}  // namespace engine
