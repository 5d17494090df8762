#pragma once

#include "drive/script.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace support {

/// A test of the whole game, which it plays with the driver's commands and may look into in between.
class GameTest : public ::testing::Test {
protected:
    ~GameTest() override { EXPECT_EQ(playthrough.failureCount(), 0); }

    void play(std::string_view commands) { drive::Script(playthrough).runText(commands); }

    drive::Playthrough playthrough{{}};
};

}  // namespace support
