#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "formats/date_time.h"

#include <cstdint>

namespace engine {

class Object;

struct WorldOptions {
    /// Holds data/ and assets/. When empty, it is `findContentFolder()`.
    std::string contentFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};

    /// The wall clock, in UTC. When empty it starts at `startTime` and runs with the frames.
    std::function<formats::DateTime()> clock;
    formats::DateTime startTime;

    /// Where log lines go; nowhere when empty.
    std::function<void(LogLevel, std::string_view)> logSink;
};

/// Owns one running game: the scene, its clocks and its systems. At most one exists at a time, and the engine's free
/// functions act on it. Destroying it leaves no state behind.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// One frame: posted work, input, systems, start steps, delayed calls, frame steps, routines, late frame steps,
    /// systems again, end-of-frame routines, destruction, and a requested scene load.
    void step();

    /// Loads a scene at once, for the launch. Throws for broken data.
    void open(std::string_view scene);

    /// From now on a scene asked for by `loadScene` is read on a thread of its own; once it has been read its objects
    /// are made at the end of a step, and they replace the old scene's at the end of a step after the next frame has
    /// been shown. So reading and opening it hold up no frame for long. For a real window: otherwise it opens at the
    /// end of the step that asked for it, which the driver's repeatable runs rely on.
    void readScenesAside();

    /// The application's notices, passed to every component on an active object.
    void enterBackground();
    void enterForeground();
    void quit();

    void resize(Vec2 pixels);

    /// Moves the wall clock without any frame passing.
    void shiftClock(double seconds);

    bool isQuitRequested() const;

    struct State;
    struct SceneBeingBuilt;

private:
    /// Moves in the objects of a scene that was built.
    void open(std::string_view scene, Object& loaded);

    std::unique_ptr<State> state;
};

/// Where data/ and assets/ are: beside the program, or else in its install prefix.
std::string findContentFolder();

/// The drawing area in pixels.
Vec2 screenSize();
Event<>& onScreenResized();

Event<LogLevel, std::string_view>& onLog();

/// Asks the application to close after this frame.
void requestQuit();

}  // namespace engine
