/*
 * Advances the one current world by fixed frames and swaps its scenes. The constructor publishes
 * the state through `current`, which the engine's free functions read, and the destructor
 * withdraws it last. `step` runs the frame's work in a set order and then moves a requested scene
 * on: it either opens at once or, over several steps, passes from `nextScene` to a reading thread,
 * to `sceneBuilding` and finally to `open`.
 */
#include "engine/scene/world.h"

#include "engine/base/frame_meter.h"
#include "engine/input/input.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world_state.h"
#include "formats/files.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

World::State* current = nullptr;

void runSystems(World::State& world, void (System::*step)()) {
    // By index: a system's step may bring another system to life.
    for (std::size_t index = 0; index < world.systems.size(); ++index) {
        guarded("a system", [&] { (world.systems[index]->*step)(); });
    }
}

}  // namespace

// For a program at /usr/bin/game this weighs /usr/bin against a folder under /usr/share. A data
// folder beside the program wins, and with neither present the program's own folder is returned.
std::string findContentFolder() {
    std::error_code ignored;
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "zestora";
    const bool isInstalled = !formats::folderExists(programFolder / "data") && formats::folderExists(installed);
    return isInstalled ? installed : programFolder;
}

World::State& currentWorld() {
    if (current == nullptr) {
        throw Error("there is no world");
    }
    return *current;
}

bool worldExists() {
    return current != nullptr;
}

World::World(WorldOptions options) : state(std::make_unique<State>()) {
    if (current != nullptr) {
        // The destructor does not run when the constructor throws, so the first world stays
        // current.
        throw Error("only one world can exist at a time");
    }
    if (options.contentFolder.empty()) {
        options.contentFolder = findContentFolder();
    }
    state->random.seed(options.seed);
    state->options = std::move(options);
    state->root = std::make_unique<Object>("");
    state->root->activeInHierarchy = true;
    current = state.get();
}

// `current` stays set during the teardown, so that code called from destructors can still use the
// free functions.
World::~World() {
    if (state->sceneRead.valid()) {
        state->sceneRead.wait();
    }
    state->sceneBuilding.reset();
    state->posted.clear();
    state->scheduler = {};
    state->lifecycle = {};
    state->root->childList.clear();
    StaticReset::runAll();
    while (!state->sharedInOrder.empty()) {
        // Newest first, so that a shared object can still use those made before it. Its slot is
        // emptied while `last` keeps it alive, and the loop also picks up anything stored
        // meanwhile.
        const std::shared_ptr<void> last = std::move(state->sharedInOrder.back());
        state->sharedInOrder.pop_back();
        std::ranges::replace(state->sharedBySlot, last.get(), nullptr);
    }
    current = nullptr;
}

void World::step() {
    State& world = *state;
    constexpr double exactStep = 1.0 / 60;
    ++world.frame;
    world.realTime += exactStep;
    // With a scale of 0.5 a frame adds 1/120 to the game clock but 1/60 to the real one.
    world.gameTime += exactStep * world.timeScale;
    world.deltaTime = stepSeconds * world.timeScale;

    world.lifecycle.runStarts();
    // The list is taken out first, so work posted by this work waits for the next step and does
    // not disturb the loop.
    for (const auto& work : std::exchange(world.posted, {})) {
        guarded("posted work", work);
    }
    input().beginFrame();
    runSystems(world, &System::beforeUpdate);
    world.scheduler.runDelayedCalls();
    world.lifecycle.runStarts();
    world.lifecycle.runUpdates();
    world.scheduler.runRoutines();
    world.lifecycle.runStarts();
    world.lifecycle.runLateUpdates();
    runSystems(world, &System::afterUpdate);
    world.scheduler.runEndOfFrame();
    world.lifecycle.collect();

    // Reading, making the objects, reading their fields and opening each hold a step about as long as a frame, so a
    // frame is shown between them; without a window, a few steps pass instead.
    constexpr int stepsBuiltUnshown = 10;
    // The count rises just in steps with no newly shown frame, and the eleventh of them goes
    // ahead.
    if (world.sceneBuilding &&
        (frameMeter().frames > world.framesShownWhenBuilt || ++world.stepsSinceBuilt > stepsBuiltUnshown)) {
        world.framesShownWhenBuilt = frameMeter().frames;
        world.stepsSinceBuilt = 0;
        guarded("a scene load", [&] {
            // Taken out of the world first, so that a part that throws drops the half-built scene
            // instead of being tried again.
            std::unique_ptr<SceneBeingBuilt> building = std::move(world.sceneBuilding);
            if (!building->isWhole) {
                building->isWhole = building->parts.buildNext();
                world.sceneBuilding = std::move(building);
                return;
            }
            open(std::exchange(world.sceneBuiltName, {}), *building->parts.take());
        });
    }
    if (world.nextScene.empty()) {
        return;
    }
    if (!world.readsScenesAside) {
        // The name is cleared before opening, so a broken scene is not tried again each step, and
        // a scene asked for during the opening is kept for the next step.
        guarded("a scene load", [this] { open(std::exchange(state->nextScene, {})); });
        return;
    }
    if (world.sceneBeingRead != world.nextScene) {
        // Waits for a scene that was asked for before, if it is still being read.
        world.sceneBeingRead = world.nextScene;
        world.sceneRead =
            std::async(std::launch::async, [name = world.nextScene] { return SceneBuilder::readScene(name); });
        return;
    }
    if (world.sceneRead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        world.sceneBuiltName = std::exchange(world.nextScene, {});
        world.sceneBeingRead.clear();
        world.framesShownWhenBuilt = frameMeter().frames;
        world.stepsSinceBuilt = 0;
        // `get` rethrows what the reading thread threw, so it has to be called inside `guarded`.
        guarded("a scene load",
                [&] { world.sceneBuilding = std::make_unique<World::SceneBeingBuilt>(world.sceneRead.get()); });
    }
}

void World::readScenesAside() {
    state->readsScenesAside = true;
}

void World::open(std::string_view scene) {
    // The new scene is built before the old one is touched, so broken data leaves the old one in
    // place.
    open(scene, *SceneBuilder::buildScene(scene));
}

void World::open(std::string_view scene, Object& loaded) {
    // All of the old scene is disabled before any of it is destroyed, so that its parts can still reach each other.
    for (const Ref<Object>& old : state->root->children()) {
        if (old && !old->runLong) {
            old->destroy();
            old->setActive(false);
        }
    }
    state->lifecycle.collect();

    state->sceneName = scene;
    while (loaded.childCount() > 0) {
        state->root->adopt(loaded.child(0).detach());
    }
    state->lifecycle.refresh(*state->root);
    state->sceneLoaded.raise();
}

void World::enterBackground() {
    Lifecycle::notify(*state->root, Lifecycle::Notice::Background);
}

void World::enterForeground() {
    Lifecycle::notify(*state->root, Lifecycle::Notice::Foreground);
}

void World::quit() {
    Lifecycle::notify(*state->root, Lifecycle::Notice::Quit);
}

void World::resize(Vec2 pixels) {
    // The new size is stored before listeners hear of it, and an unchanged size raises nothing.
    if (std::exchange(state->options.screenSize, pixels) != pixels) {
        state->resized.raise();
    }
}

void World::shiftClock(double seconds) {
    state->clockShift += seconds;
}

bool World::isQuitRequested() const {
    return state->isQuitRequested;
}

}  // namespace engine
