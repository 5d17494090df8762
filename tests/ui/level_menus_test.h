/*
 * Gives the menu tests a common starting point and short ways to read the screen. The constructor
 * runs a shared script before the test body, and the opening helpers continue from there. The
 * reading helpers look an object up by its path at each call, so they hold no reference to a
 * screen that may change.
 */
#pragma once

#include "core/game/game_controller.h"
#include "drive/screen.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/framework/ui_root.h"

namespace zestora {

/// The whole game, played by someone who has won eighteen Northern levels.
class LevelMenusTest : public support::GameTest {
protected:
    LevelMenusTest() { include("eighteen_levels_won"); }

    void openLevelSelect() { include("open_level_select"); }
    /// From the second day of level select.
    void openLevelTen() { play("tap PreviousDay\nwait 1\ntap Level10\nuntil UIPreLevelSelection/Play\nwait 0.5"); }

    // Hands out the live data, so a test can change a balance or a stock in the middle of a game.
    static PlayerData& player() { return *ckGameController::playerDaya; }
    static GameState gameState() { return ckGameController::controller->gameState; }
    static bool shows(std::string_view nameOrText) { return drive::isPresent(nameOrText); }
    static std::string textOf(std::string_view path) { return drive::findAnyObject(path).get<engine::Text>().text(); }
    // std::stoi stops at the first character after the number, and throws if the text does not
    // begin with one.
    static int numberOn(std::string_view path) { return std::stoi(textOf(path)); }

    static engine::Box boxOf(std::string_view path) { return drive::findAnyObject(path).worldBox(); }
    static bool overlap(std::string_view first, std::string_view second) {
        return boxOf(first).overlaps(boxOf(second));
    }
    static bool isWithin(const engine::Box& inner, const engine::Box& outer) {
        return outer.contains(inner.min) && outer.contains(inner.max);
    }
};

}  // namespace zestora
