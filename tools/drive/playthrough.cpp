/*
 * Runs the game frame by frame and feeds it taps, drags and the back key through the engine's
 * input. The gestures and waits all come down to step(), which launches the game if need be,
 * advances it one frame, and throws once the engine has recorded a failure. kill() drops the
 * application but keeps its clock and its failure count, so that the next launch continues from
 * them.
 */
#include "drive/playthrough.h"

#include "app/screen_size.h"
#include "drive/player_record.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

namespace drive {

namespace {

/// In memory where that can be had: the game saves, with a flush, after nearly every tap in its menus.
std::string makeTemporaryFolder() {
    // mkdtemp writes the folder's real name over the X's, so each try needs its own mutable
    // string. The system's temporary folder is tried when the first one cannot be used.
    for (const std::string& base : {std::string("/dev/shm"), std::filesystem::temp_directory_path().string()}) {
        std::string name = base + "/zestora-drive-XXXXXX";
        if (mkdtemp(name.data()) != nullptr) {
            return name;
        }
    }
    throw StepError("cannot make a temporary folder");
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

formats::DateTime parseClock(const std::string& text) {
    const std::optional<formats::DateTime> time = formats::DateTime::parse(text);
    if (!time) {
        throw StepError(fmt::format("\"{}\" is not a time such as 2027-01-05T09:00:00", text));
    }
    return time->toUtc();
}

}  // namespace

Playthrough::Playthrough(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    if (options.dataFolder.empty()) {
        // A filled temporaryFolder marks the folder as ours to delete; a folder given by the
        // caller stays in place.
        temporaryFolder = options.dataFolder = makeTemporaryFolder();
    }
}

Playthrough::~Playthrough() {
    // The application goes first, so that its data folder is not removed while it still exists.
    application.reset();
    if (!temporaryFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryFolder, ignored);
    }
}

// Options are read here once per application. A change made after this call takes effect when
// kill() has dropped the application and a new one is made.
zestora::Application& Playthrough::prepare() {
    if (application) {
        return *application;
    }
    zestora::ApplicationOptions made{
        .world = {.seed = options.seed,
                  .screenSize = zestora::parseScreenSize(options.size),
                  .startTime = clockAtExit ? *clockAtExit : parseClock(options.now)},
        .settingsFile = options.settingsFile,
        .settingsOverrides = options.settings,
        .dataFolder = options.dataFolder,
    };
    if (options.verbose) {
        made.world.logSink = [](engine::LogLevel, std::string_view line) { fmt::print(stderr, "  | {}\n", line); };
    }
    application = std::make_unique<zestora::Application>(made);
    return *application;
}

zestora::Application& Playthrough::game() {
    if (!isLaunched) {
        prepare();
        // The merge finds the save through the platform services, so it comes after prepare(), and
        // it must come before the launch. Taking the list out of the options keeps a relaunch from
        // merging the same records over later progress.
        for (const auto& record : std::exchange(options.records, {})) {
            mergeIntoSavedRecord(record());
        }
        // Set before the launch, so that a call to game() made while launching does not launch a
        // second time.
        isLaunched = true;
        application->launch(options.scene);
        if (options.verbose) {
            engine::setLoggingEnabled(true);  // A live build has just switched it off.
        }
    }
    return *application;
}

void Playthrough::quit() {
    if (application) {
        application->world.quit();
    }
    kill();
}

void Playthrough::kill() {
    if (application) {
        // Both values must be taken before the reset, because failureCount() counts the current
        // failures only while there is an application. With 2 earlier failures and 1 now, 3 are
        // carried over.
        earlierFailures = failureCount();
        clockAtExit = engine::nowUtc();
        application.reset();
        isLaunched = false;
    }
}

void Playthrough::setLaunchClock(std::string time) {
    options.now = std::move(time);
    // The clock kept from the last run would otherwise win over options.now in prepare().
    clockAtExit.reset();
}

void Playthrough::shiftClock(double seconds) {
    prepare().world.shiftClock(seconds);
}

void Playthrough::step() {
    // Game time races here, so a loopback server gets a moment of real time to answer in.
    if (game().services.http.busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (stepTimes != nullptr) {
        using Clock = std::chrono::steady_clock;
        const double processorStart = threadMilliseconds();
        const Clock::time_point wallStart = Clock::now();
        application->step();
        const std::chrono::duration<double, std::milli> wall = Clock::now() - wallStart;
        stepTimes->push_back({.processorMs = threadMilliseconds() - processorStart, .wallMs = wall.count()});
    } else {
        application->step();
    }
    // The onlooker runs before the failure check, so it also gets to see the frame that failed.
    if (afterEachStep) {
        afterEachStep();
    }
    if (!engine::failures().empty()) {
        throw StepError(engine::failures().front());
    }
}

void Playthrough::wait(float seconds) {
    game();
    for (int frames = engine::roundToInt(seconds / engine::stepSeconds); frames > 0; --frames) {
        step();
    }
}

bool Playthrough::waitUntil(const std::function<bool()>& condition, float seconds) {
    constexpr float lookEvery = 0.1f;
    game();
    const double deadline = engine::realTime() + seconds;
    // The condition is looked at before the deadline, so one that already holds answers true
    // without a step even when no time is given, and there is a last look after the final wait.
    while (!condition()) {
        if (engine::realTime() >= deadline) {
            return false;
        }
        wait(lookEvery);
    }
    return true;
}

void Playthrough::hold(engine::Vec2 pixel, float seconds) {
    game();
    engine::input().press(engine::Input::mouse, pixel);
    wait(seconds);
    engine::input().release(engine::Input::mouse, pixel);
    // This frame lets the game see the release before the next gesture presses again.
    step();
}

void Playthrough::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int frames = 15;
    game();
    engine::input().press(engine::Input::mouse, from);
    // Each move follows a step, so the game sees the press at the start point first. The last move
    // has the fraction 15/15 and lands exactly on the target, and the step after the loop shows it
    // there before the release.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        engine::input().move(engine::Input::mouse, engine::lerp(from, to, static_cast<float>(frame) / frames));
    }
    step();
    engine::input().release(engine::Input::mouse, to);
    step();
}

void Playthrough::back() {
    game();
    engine::input().pressBack();
    step();
}

int Playthrough::failureCount() const {
    return earlierFailures + (application ? static_cast<int>(engine::failures().size()) : 0);
}

}  // namespace drive
