/*
 * Measures how fast the game steps in its heaviest level. It loads the level files to find the one
 * with the most customers, prepares a fully upgraded record, and starts that level through the
 * menus. While the bot plays, the playthrough writes a time for each step into a local list, which
 * is then boiled down to two slow-step figures and a speed.
 */
#include "drive/bench.h"

#include "core/level/level.h"
#include "drive/campaign.h"
#include "drive/menus.h"
#include "drive/play_level.h"
#include "drive/rules/facts.h"
#include "engine/base/time.h"

#include <algorithm>
#include <numeric>

namespace drive {

namespace {

struct Choice {
    const Kitchen* kitchen = nullptr;
    int level = 0;
    int customers = 0;
};

/// The festival is left out: its last level can be reached only by playing the others.
Choice busiestLevel() {
    Choice busiest;
    for (const Kitchen& kitchen : kitchens) {
        for (int number = 1; number <= kitchen.levelCount && !kitchen.isFestival(); ++number) {
            const std::string name = fmt::format("levels/{}/level{}", rules::factsOf(kitchen).levelFolder, number);
            const int customers = zestora::XMLTransport::LoadFromResources(name).totalNumberOfCustomersToServe;
            // Of equal levels the later one wins. A level with 0 customers still replaces the
            // empty choice, so the kitchen is set as soon as one level has been read.
            if (customers >= busiest.customers) {
                busiest = {&kitchen, number, customers};
            }
        }
    }
    return busiest;
}

double slowest(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    // With 200 steps this is index 198, the second slowest. An empty list makes at() throw.
    return milliseconds.at(milliseconds.size() * 99 / 100);
}

}  // namespace

BenchResult benchBusiestLevel(Playthrough& playthrough) {
    playthrough.prepare();
    const Choice choice = busiestLevel();
    const Kitchen& kitchen = *choice.kitchen;
    prepareRecord(playthrough.options, kitchen, choice.level);
    playthrough.options.records.push_back([&kitchen] { return fullyUpgradedRecord(kitchen); });
    Menus(playthrough).startLevel(kitchen, choice.level);

    std::vector<StepTime> steps;
    // The list is a local, so the pointer to it must be cleared on both ways out, by return and by
    // exception.
    playthrough.stepTimes = &steps;
    try {
        playLevel(playthrough, Pace::Brisk);
    } catch (...) {
        playthrough.stepTimes = nullptr;  // the game may still step as it ends
        throw;
    }
    playthrough.stepTimes = nullptr;

    std::vector<double> processor;
    std::vector<double> wall;
    for (const StepTime& step : steps) {
        processor.push_back(step.processorMs);
        wall.push_back(step.wallMs);
    }
    const double playedMs = static_cast<double>(steps.size()) * engine::stepSeconds * 1000;
    return {.level = fmt::format("{} {}", kitchen.name, choice.level),
            .steps = steps.size(),
            .slowStepMs = slowest(processor),
            .slowStepWallMs = slowest(wall),
            .timesRealTime = playedMs / std::accumulate(processor.begin(), processor.end(), 0.0)};
}

}  // namespace drive
