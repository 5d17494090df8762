#pragma once

#include "drive/screen.h"
#include "drive/script.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace support {

/// A test of the whole game, which it plays with the driver's commands and may look into in between.
class GameTest : public ::testing::Test {
protected:
    ~GameTest() override { EXPECT_EQ(playthrough.failureCount(), 0); }

    void play(std::string_view commands) { drive::Script(playthrough).runText(commands); }

    /// Plays one of the scripts in play/parts.
    void include(std::string_view part) {
        drive::Script(playthrough).runFile(fmt::format("{}/parts/{}.play", ZESTORA_PLAY_FOLDER, part));
    }

    /// Starts on the home screen with that progress ("north 12") or else the saved one, and puts the daily reward away.
    void playHome(const std::string& progress = {}) {
        if (!progress.empty()) {
            play("progress " + progress);
        }
        play("until UILoadingScreen/Root\ngone UILoadingScreen/Root\nwait 1");
        if (!drive::isPresent("SelectCuisine")) {
            play("back\nwait 1.1\nuntil SelectCuisine 2");
        }
    }

    drive::Playthrough playthrough{{}};
};

}  // namespace support
