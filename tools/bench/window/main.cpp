// Times the whole game in its real window. `scripts/bench` runs it under Xvfb; see docs/performance.md.

#include "bench/window/audience.h"
#include "bench/window/process.h"
#include "drive/campaign.h"
#include "drive/menus.h"
#include "drive/play_level.h"
#include "drive/screen.h"
#include "engine/base/time.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace bench {
namespace {

// A limit on a frame's whole time on the clock, whereas heavyWorkMs is held against the main
// thread's processor time alone.
constexpr double slowFrameMs = 33;
constexpr double heavyWorkMs = 25;

struct Options {
    drive::LaunchOptions launch{.size = "1280x800"};
    std::string kitchen = "indochina";
    int level = 96;
    double seconds = 600;
    int levels = 100;
};

/// Where a frame's work went: the steps, the pictures made and uploaded on the main thread, and the rest of drawing.
std::string whatItDid(const Frame& frame) {
    const engine::FrameCosts& pictures = frame.costs;
    std::string said = fmt::format("{:.1f} ms of work, {:.1f} in steps", frame.working, frame.stepWorking);
    if (pictures.madeHere > 0) {
        said += fmt::format(", {:.1f} making {} pictures (the slowest {}, {:.1f})", pictures.madeHereMs,
                            pictures.madeHere, pictures.slowestMadeHere.empty() ? "unnamed" : pictures.slowestMadeHere,
                            pictures.slowestMadeHereMs);
    }
    if (pictures.uploaded > 0) {
        said += fmt::format(", {:.1f} uploading {}", pictures.uploadMs, pictures.uploaded);
    }
    // These are clock times and include waiting, so they need not add up to the processor time
    // given before them.
    said += fmt::format("; on the wall clock {:.1f} letting go, {:.1f} blurring, {:.1f} drawing, {:.1f} presenting",
                        pictures.lettingGoMs, pictures.blurMs, pictures.drawMs, pictures.presentMs);
    return said;
}

// Needs at least one frame, since neither the worst frame nor a percentile exists without one.
void report(std::string_view phase, const std::vector<Frame>& frames) {
    const auto percentile = [&frames](std::size_t percent, auto time) {
        std::vector<double> times;
        std::ranges::transform(frames, std::back_inserter(times), time);
        std::ranges::sort(times);
        // Multiplying before dividing keeps the whole-number arithmetic exact enough, and the
        // result rounds down: for 200 frames, 99 % gives 199 x 99 / 100 = 197, the 198th shortest
        // time.
        return times.at((times.size() - 1) * percent / 100);
    };
    const Frame worst = std::ranges::max(frames, {}, &Frame::total);
    fmt::print(
        "{}: {} frames; drawing {:.1f} ms at the median; whole frame {:.1f} ms at the median, {:.1f} ms at 99 %, "
        "{:.1f} ms at worst ({:.1f} in steps); {} over {} ms\n",
        phase, frames.size(), percentile(50, &Frame::drawing), percentile(50, &Frame::total),
        percentile(99, &Frame::total), worst.total(), worst.stepping,
        std::ranges::count_if(frames, [](const Frame& frame) { return frame.total() > slowFrameMs; }), slowFrameMs);
    fmt::print("{}: the main thread works {:.1f} ms a frame at the median;", phase, percentile(50, &Frame::working));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].working > heavyWorkMs) {
            fmt::print(" {:.0f} in frame {};", frames[i].working, i + 1);
        }
    }
    fmt::print(" otherwise {} at most\n", heavyWorkMs);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].working > heavyWorkMs) {
            fmt::print("{}: frame {}: {}\n", phase, i + 1, whatItDid(frames[i]));
        }
    }
    if (frames.size() > 1) {
        // The first frame is left out so that it cannot hide the heaviest of the others. Frames
        // are numbered from 1 as above, so the element at index 1 prints as frame 2.
        const auto heaviest = std::ranges::max_element(frames.begin() + 1, frames.end(), {}, &Frame::working);
        fmt::print("{}: after the first frame the main thread works {:.1f} ms at most, in frame {}\n", phase,
                   heaviest->working, heaviest - frames.begin() + 1);
    }
}

// Call this before an Audience is made, because its constructor prepares the playthrough. The
// added record keeps a reference to the kitchen, which must therefore outlive the playthrough's
// options.
void prepareLateRecord(drive::Playthrough& playthrough, const drive::Kitchen& kitchen, int level) {
    drive::prepareRecord(playthrough.options, kitchen, level);
    playthrough.options.records.emplace_back([&kitchen] { return drive::fullyUpgradedRecord(kitchen); });
}

void timeLaunch(const Options& options) {
    constexpr float patienceSeconds = 20;
    drive::Playthrough playthrough(options.launch);
    // Declared after the playthrough so that it is destroyed first: its destructor still reaches
    // into the playthrough to remove the callback.
    Audience audience(playthrough);
    // Either of two things to tap counts as a usable home screen, whichever the saved game leads
    // to.
    const auto isUsable = [] { return drive::isPresent("SelectCuisine") || drive::isPresent("Card1/Pick"); };
    if (!playthrough.waitUntil(isUsable, patienceSeconds)) {
        throw drive::StepError("no home screen: use the data folder of an earlier `level`");
    }
    fmt::print("launch: first frame after {:.2f} s; home screen usable after {:.2f} s\n", audience.firstFrameAt(),
               processAge());
    report("loading", audience.takeFrames());
}

void timeLevel(const Options& options) {
    const drive::Kitchen& kitchen = drive::kitchenNamed(options.kitchen);
    drive::Playthrough playthrough(options.launch);
    prepareLateRecord(playthrough, kitchen, options.level);
    Audience audience(playthrough);
    fmt::print("{} {}, drawn by {}\n", kitchen.name, options.level, audience.graphicsDeviceName());
    drive::Menus(playthrough).startLevel(kitchen, options.level);
    // Taking the frames here also empties the store, so the report on the level below starts clean
    // of launch and menus.
    report("launch and menus", audience.takeFrames());

    // Both clocks start after the menus, so the rates at the end cover only the level.
    const double began = processAge();
    const double processorBefore = processorSeconds();
    // The condition is what makes --seconds work: play goes on while it holds, so a long level can
    // end without a result.
    drive::playLevel(playthrough, drive::Pace::Brisk, [&] { return processAge() - began < options.seconds; });
    const std::vector<Frame> frames = audience.takeFrames();
    // Counts frames drawn, not steps run: steps that were owed after a slow frame have no entry of
    // their own.
    const auto count = static_cast<double>(frames.size());
    report("level", frames);
    // A level stopped early has no result on show, and its last frame is then like any other.
    if (drive::isResultShown() && !frames.empty()) {
        fmt::print("level: the last frame, which shows the result, takes {:.1f} ms ({:.1f} in steps); the main thread "
                   "works {:.1f} ms in it\n",
                   frames.back().total(), frames.back().stepping, frames.back().working);
        fmt::print("level: the last frame: {}\n", whatItDid(frames.back()));
    }
    fmt::print("level: {:.1f} frames a second; {:.1f} ms of processor time a frame; peak memory {:.0f} MiB\n",
               count / (processAge() - began), (processorSeconds() - processorBefore) * 1000 / count,
               peakResidentMiB());
}

/// Goes round the four cuisines, a few late levels in each, so that equal rows of the table follow equal play.
void watchMemory(const Options& options) {
    // Levels are drawn far less often than menus, one step in 240 against one in 10, so that many
    // can be played quickly.
    constexpr int stepsPerMenuFrame = 10;
    constexpr int stepsPerLevelFrame = 240;
    constexpr int levelsPerVisit = 5;
    constexpr std::array<std::string_view, 4> cuisines{"north", "south", "coastal", "indochina"};
    drive::Playthrough playthrough(options.launch);
    const drive::Kitchen& last = drive::kitchenNamed(cuisines.back());
    prepareLateRecord(playthrough, last, last.levelCount);
    Audience audience(playthrough);
    for (int played = 0; played < options.levels;) {
        // Five levels in a row stay in one cuisine, then the next takes over. With played = 7, 7 /
        // 5 = 1 picks "south", and after 20 levels the round begins again.
        const drive::Kitchen& kitchen = drive::kitchenNamed(cuisines.at(played / levelsPerVisit % cuisines.size()));
        audience.fastForward(stepsPerMenuFrame);
        // Steps through five levels near the end. For a kitchen of 100, played = 7 gives 100 - 5 +
        // 2 = level 97.
        drive::Menus(playthrough).startLevel(kitchen, kitchen.levelCount - levelsPerVisit + played % levelsPerVisit);
        audience.fastForward(stepsPerLevelFrame);
        drive::playLevel(playthrough, drive::Pace::Brisk);
        // Prints a row after each full round of 5 x 4 = 20 levels, so the default of 100 gives
        // five rows and fewer than 20 gives none.
        if (++played % (levelsPerVisit * cuisines.size()) == 0) {
            fmt::print("after {:>3} levels: {:.1f} MiB allocated, {:.1f} resident, {:.1f} at the peak\n", played,
                       allocatedMiB(), residentMiB(), peakResidentMiB());
            // Output to a file or pipe is held back in a buffer; flushing shows each row as soon
            // as it is measured.
            std::fflush(stdout);
        }
    }
}

int run(int argc, char** argv) {
    Options options;
    CLI::App parser("Times Zestora in its real window, while the driver's bot plays.");
    // Exactly one of launch, level and memory must be named.
    parser.require_subcommand(1);
    parser.add_option("--data-dir", options.launch.dataFolder, "On a real disk, so that saving costs what it does");
    parser.add_option("--size", options.launch.size)->capture_default_str();
    parser.add_subcommand("launch", "From the start to the home screen")->callback([&] { timeLaunch(options); });
    CLI::App* level = parser.add_subcommand("level", "One level in real time, with every upgrade bought");
    level->add_option("--kitchen", options.kitchen)->capture_default_str();
    level->add_option("--level", options.level)->capture_default_str();
    level->add_option("--seconds", options.seconds, "Stops early");
    level->callback([&] { timeLevel(options); });
    CLI::App* memory = parser.add_subcommand("memory", "Many levels at full speed, drawn now and then");
    memory->add_option("--levels", options.levels)->capture_default_str();
    memory->callback([&] { watchMemory(options); });
    // The measuring happens in here: the chosen subcommand's callback runs once all options have
    // been read into the struct. Parsing errors and --help return from the macro, while other
    // exceptions, such as a StepError, go on to main().
    CLI11_PARSE(parser, argc, argv);
    // Printed after the measurement, so that a reader can tell whether other programs were
    // competing for the processor.
    fmt::print("load average {:.1f}\n", loadAverage());
    return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        return bench::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zestora-bench-window: {}\n", error.what());
        return 1;
    }
}
