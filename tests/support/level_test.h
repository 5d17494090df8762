#pragma once

#include "actors/coin_counter.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace support {

/// The whole game, for a player who is past the lessons. Nobody cooks: a test hands out the score and ends the
/// level, and taps everything else.
class LevelTest : public GameTest {
protected:
    using GameState = zestora::GameState;

    static constexpr int levelNumber = 1;

    void SetUp() override { include("past_the_first_lessons"); }

    /// From the home screen to the pre-level screen.
    void openLevel(int number = levelNumber) {
        include("open_level_select");
        play(fmt::format("tap Level{}", number));
    }

    /// From the pre-level screen until the countdown runs.
    void startLevel(std::string_view screen = "UIPreLevelSelection") {
        play(fmt::format("until {0}/Play\nwait 1\ntap {0}/Play\nuntil StartBanner", screen));
        ASSERT_TRUE(playthrough.waitUntil([] { return hud().isRoutineStarted; }, 10));
        playthrough.wait(0.1f);
    }

    /// Returns the score, as the result screen opens.
    int endLevelWith(int stars) {
        const int score = stars == 0 ? 5 : level().coinsRequiredForStars.at(static_cast<std::size_t>(stars - 1));
        zestora::CkCoinCounter::IncrementCoinScore(score);
        hud().ingameHud.TimeOver();
        EXPECT_TRUE(playthrough.waitUntil([] { return state() == GameState::End; }, 2));
        return score;
    }

    static zestora::UIHUD& hud() { return *zestora::UIHUD::instance; }
    static const zestora::Level& level() { return zestora::LevelConfigure::instance->currentLevel; }
    static GameState state() { return zestora::ckGameController::controller->gameState; }
    static int coins() { return zestora::ckGameController::playerDaya->_coins; }

    static std::vector<std::string> openScreens() {
        std::vector<std::string> names;
        for (const auto& screen : zestora::uiRoot().navigations.rootObjs) {
            names.push_back(screen->name);
        }
        return names;
    }
};

}  // namespace support
