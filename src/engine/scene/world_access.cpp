// The free functions through which the rest of the program reaches the current world.

#include "engine/base/random.h"
#include "engine/base/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_state.h"

namespace engine {

namespace {

// Does not look at `isLogging`: `writeLog` checks it, while failures are passed on even with
// logging off.
void emit(World::State& world, LogLevel level, std::string_view line) {
    if (world.options.logSink) {
        world.options.logSink(level, line);
    }
    world.logged.raise(level, line);
}

}  // namespace

// Beyond 65536 seconds neighbouring floats are 1/128 of a second apart; waits are measured on the
// double clock instead.
float time() {
    return static_cast<float>(currentWorld().gameTime);
}

float deltaTime() {
    return currentWorld().deltaTime;
}

double realTime() {
    return currentWorld().realTime;
}

std::int64_t frameCount() {
    return currentWorld().frame;
}

// Moves the clocks differently from the next step on; this frame's `deltaTime` stays as it was.
void setTimeScale(float scale) {
    currentWorld().timeScale = scale;
}

float timeScale() {
    return currentWorld().timeScale;
}

// Without a clock of its own the world counts real time from `startTime`, so a time scale of 0
// does not stop it.
formats::DateTime nowUtc() {
    const World::State& world = currentWorld();
    const WorldOptions& options = world.options;
    return (options.clock ? options.clock() : options.startTime.addSeconds(world.realTime))
        .addSeconds(world.clockShift);
}

formats::DateTime now() {
    return nowUtc().toLocal();
}

void post(std::function<void()> work) {
    currentWorld().posted.push_back(std::move(work));
}

// The standard distributions differ between libraries, and one seed must always give one game.
int randomInt(int low, int high) {
    // `high` itself is never returned. An empty or reversed range gives `low` without a draw, so
    // the random sequence does not move on.
    if (high <= low) {
        return low;
    }
    // Widened to 64 bits because `high - low` can overflow an int. For 3 and 7 the span is 4, and
    // a draw of 10 gives 3 + 2 = 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(currentWorld().random() % span));
}

float randomFloat(float low, float high) {
    // A float holds every whole number up to 2^24 exactly. The draw includes `steps`, so `high`
    // can come out; a draw of 8388608 is halfway and turns 2 and 6 into 4.
    constexpr int steps = 1 << 24;
    return low + (high - low) * (static_cast<float>(randomInt(0, steps + 1)) / steps);
}

void writeLog(LogLevel level, std::string_view line) {
    if (worldExists() && currentWorld().isLogging) {
        emit(currentWorld(), level, line);
    }
}

void setLoggingEnabled(bool enabled) {
    currentWorld().isLogging = enabled;
}

void reportFailure(std::string_view place, std::string_view reason) {
    // A fault in a frame step comes back sixty times a second; it must not fill the memory or the terminal.
    constexpr std::size_t mostKept = 1000;
    World::State& world = currentWorld();
    // Past the limit a failure is neither kept nor logged; clearing the list through `failures`
    // makes room again.
    if (world.failures.size() < mostKept) {
        const std::string line = fmt::format("Failure in {}: {}", place, reason);
        world.failures.push_back(line);
        emit(world, LogLevel::Error, line);
    }
}

std::vector<std::string>& failures() {
    return currentWorld().failures;
}

Event<LogLevel, std::string_view>& onLog() {
    return currentWorld().logged;
}

std::string dataPath(std::string_view file) {
    return fmt::format("{}/data/{}", currentWorld().options.contentFolder, file);
}

std::string assetPath(std::string_view file) {
    return fmt::format("{}/assets/{}", currentWorld().options.contentFolder, file);
}

void* detail::sharedAt(std::size_t slot) {
    const std::vector<void*>& slots = currentWorld().sharedBySlot;
    return slot < slots.size() ? slots[slot] : nullptr;
}

void detail::storeShared(std::size_t slot, std::shared_ptr<void> value, System* system) {
    World::State& world = currentWorld();
    // Never shrinks: slot 5 in a list of 3 makes it 6 long, with nulls between. Lookups use the
    // bare pointer, while `sharedInOrder` owns the object.
    world.sharedBySlot.resize(std::max(world.sharedBySlot.size(), slot + 1));
    world.sharedBySlot[slot] = value.get();
    world.sharedInOrder.push_back(std::move(value));
    if (system != nullptr) {
        world.systems.push_back(system);
    }
}

Vec2 screenSize() {
    return currentWorld().options.screenSize;
}

Event<>& onScreenResized() {
    return currentWorld().resized;
}

void requestQuit() {
    currentWorld().isQuitRequested = true;
}

Object& sceneRoot() {
    return *currentWorld().root;
}

// Just notes the name for the end of `step`; a second call before then replaces the first.
void loadScene(std::string_view name) {
    currentWorld().nextScene = name;
}

const std::string& sceneName() {
    return currentWorld().sceneName;
}

Event<>& onSceneLoaded() {
    return currentWorld().sceneLoaded;
}

}  // namespace engine
