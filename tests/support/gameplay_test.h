#pragma once

#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/plug.h"
#include "support/services_test.h"

namespace support {

/// A test with the gameplay of the scene "Game" and no screen. Prepare files and ports, then call `startGame`.
class GameplayTest : public ServicesTest {
protected:
    /// Reads the remote values, builds the controllers and lets them start.
    void startGame() {
        if (!zestora::ckFireCompleteTask::instance) {
            engine::Template("services/remote_config").instantiate();
            zestora::ckFireCompleteTask::instance->InitializeRemoteConfig();
            finishRequests();
            stepFrames(3);
        }
        core = engine::Template("game/core").instantiate();
        step();
    }

    /// Loses everything that was not saved, as a killed game does, and starts again.
    void killAndRestart() {
        core->destroyNow();
        zestora::ckGameController::playerDaya.reset();
        startGame();
    }

    /// Builds a cuisine's shipped kitchen, and waits until the chef can walk in it.
    void openKitchen(zestora::EnumCusine cuisine) {
        zestora::ckGameController::SetCurrentCusine(cuisine);
        game().LoadCusineGeomatry();
        run(1.1f);
    }

    /// Loads a level as the level card does. `ChangeState` then starts it.
    void loadLevel(zestora::Level level) {
        zestora::ckGameController::CuisineInfo().currentLevel = level.levelNumber;
        zestora::LevelConfigure::instance->useLevel(std::move(level));
        zestora::Events::onLevelLoad.raise();
    }

    /// A level of two minutes with one customer for each slot, in that order.
    static zestora::Level levelOf(int number, const std::vector<int>& slots) {
        zestora::Level level{.levelNumber = number,
                             .timeForLevel = 120,
                             .coinsRequiredForStars = {100, 200, 300},
                             .waveSpeed = 5,
                             .isNewXML = true};
        for (int slot : slots) {
            level.currentLevelItemNeeded.push_back({.itemID = slot});
        }
        return level;
    }

    /// Lets a stand-in answer for a port until the test ends.
    template <class Port>
    void plug(Port& standIn) {
        zestora::ports::plug<Port>(engine::sceneRoot().addChild("Port"), standIn);
    }

    static zestora::ckGameController& game() { return *zestora::ckGameController::controller; }
    static zestora::PlayerData& player() { return *zestora::ckGameController::playerDaya; }

private:
    engine::Ref<engine::Object> core;
};

}  // namespace support
