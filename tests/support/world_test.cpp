/*
 * Runs an engine world from a fixed start time, collects its log lines for wasLogged, and turns
 * the failures the engine counted into test failures at the end. Time passes in whole frames
 * through the virtual step(), so a derived test's extra work happens in run and tap as well.
 */
#include "support/world_test.h"

#include "engine/input/input.h"

#include <algorithm>

namespace support {

namespace {
constexpr std::int64_t morningIn2027 = 1'799'139'600;  // 5 January, 09:00 UTC
}

// logLines is declared before world, so it exists before the sink can be called and outlives the
// world.
WorldTest::WorldTest(std::string contentFolder)
    : world({.contentFolder = std::move(contentFolder),
             .startTime = formats::DateTime::fromUnixSeconds(morningIn2027),
             .logSink = [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); }}) {}

WorldTest::~WorldTest() {
    for (const std::string& failure : engine::failures()) {
        ADD_FAILURE() << failure;
    }
}

void WorldTest::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        step();
    }
}

void WorldTest::run(float seconds) {
    stepFrames(engine::roundToInt(seconds / engine::stepSeconds));
}

void WorldTest::tap(engine::Vec2 pixel) {
    engine::input().press(engine::Input::mouse, pixel);
    engine::input().release(engine::Input::mouse, pixel);
    stepFrames(2);
}

bool WorldTest::wasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace support
