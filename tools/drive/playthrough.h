#pragma once

#include "app/application.h"

#include <optional>

namespace drive {

/// A step that did not go as asked. It ends the run.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StepTime {
    double processorMs = 0;  ///< of this thread alone, which other programs on the machine do not stretch
    double wallMs = 0;       ///< also holds any wait, such as for a disk
};

struct LaunchOptions {
    std::string dataFolder;  ///< a fresh temporary one when empty
    std::string settingsFile;
    std::vector<std::string> settings;  ///< JSON texts, applied over the file
    /// Each gives JSON to merge into the player record before the next launch, when the game's data can be read.
    std::vector<std::function<std::string()>> records;
    std::uint64_t seed = 1;
    std::string now = "2027-01-05T09:00:00";  ///< local
    std::string size = "1280x720";
    std::string scene{zestora::Application::firstScene};
    bool verbose = false;  ///< print the game's log
};

/// The game without a window, and a hand to play it with. Everything goes in through the real input.
/// The game is launched at first need, so `options` can be changed until then and between launches.
class Playthrough {
public:
    explicit Playthrough(LaunchOptions launchOptions);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    zestora::Application& game();

    /// Makes the world and the services without opening a scene.
    zestora::Application& prepare();

    /// The next launch finds the same data folder, and the clock where it stopped.
    void quit();
    void kill();  ///< without any notice to the game
    void shiftClock(double seconds);
    /// The local time of the next launch. While the game runs, end it first.
    void setLaunchClock(std::string time);

    /// One frame. Throws when the game counted a failure.
    void step();
    void wait(float seconds);

    /// Steps until the condition holds, and answers whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, float seconds);

    void tap(engine::Vec2 pixel) { hold(pixel, tapSeconds); }
    void hold(engine::Vec2 pixel, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();

    /// Of all launches so far.
    int failureCount() const;

    LaunchOptions options;
    std::function<void()> afterEachStep;  ///< for an onlooker, who must not change the game
    /// When set, each step of the game gets its time here. Only the game's own step is timed, as its main loop runs
    /// it: not the hand, nor the onlooker.
    std::vector<StepTime>* stepTimes = nullptr;

private:
    static constexpr float tapSeconds = 0.05f;

    std::unique_ptr<zestora::Application> application;
    std::optional<formats::DateTime> clockAtExit;
    std::string temporaryFolder;
    int earlierFailures = 0;
    bool isLaunched = false;
};

}  // namespace drive
