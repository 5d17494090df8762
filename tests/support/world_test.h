#pragma once

#include "engine/engine.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace support {

/// A test with an empty world of its own. It fails if the world counted a failure.
class WorldTest : public ::testing::Test {
protected:
    /// By default on the game's own data/ and assets/.
    explicit WorldTest(std::string contentFolder = {});
    ~WorldTest() override;

    /// One frame. Override it to poll services as well.
    virtual void step() { world.step(); }
    void stepFrames(int count);
    void run(float seconds);

    /// Presses and releases at a screen point, a frame each.
    void tap(engine::Vec2 pixel);

    bool wasLogged(std::string_view text) const;

    std::vector<std::string> logLines;
    engine::World world;
};

}  // namespace support
