// What entering each state does, the end of a level, and the change of kitchens.

#include "actors/chef/player_controller.h"
#include "actors/tables/customer_location.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/menus.h"
#include "core/ports/reports.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"

namespace zestora {

namespace {

constexpr float secondsBeforeResults = 0.4f;

void leaveMenus() {
    ports::hud().showLevelHud();
    ports::dailyTasks().hideDailyButton();
    ports::screens().clearMenus();
}

void showLevelGoals() {
    const Level& level = LevelConfigure::instance->currentLevel;
    ports::hud().showLevelGoals(level.totalNumberOfCustomersToServe, level.timeForLevel);
}

// The chef is detached before the kitchen is destroyed, since a chef still parented below it would
// go with it.
void takeDown(engine::Object& kitchen) {
    if (const auto chef = ckGameController::Player()) {
        chef->object().setParent({}, engine::Keep::Local);
    }
    // It lasts to the end of the frame, and the next kitchen must not find its stations meanwhile.
    kitchen.setActive(false);
    kitchen.destroy();
}

}  // namespace

engine::Ref<PlayerController> ckGameController::Player() {
    return PlayerController::player;
}

// A pause returns early and so leaves isLevelEnding as it was. Every other state sets the clock
// running again and clears that flag, which lets ReportTimeOver accept a new report. Each entry
// into InGame also restarts levelStartTime and raises onInGame, even when it follows a pause.
void ckGameController::ChangeState(GameState state) {
    controller->gameState = state;
    if (state == GameState::Pause) {
        engine::setTimeScale(0);
        return;
    }
    engine::setTimeScale(1);
    controller->isLevelEnding = false;

    if (state == GameState::InGame) {
        ports::reports().levelStartTime = engine::now();
        leaveMenus();
        Events::onInGame.raise();
        showLevelGoals();
    } else if (state == GameState::TutorialIngame) {
        // A tutorial level gets the same HUD as regular play, but neither a start time nor
        // onInGame, so whatever listens to that event doesn't run here.
        leaveMenus();
        showLevelGoals();
    } else if (state == GameState::End) {
        controller->finishLevel();
    }
}

// The event goes out before the selected power-up is cleared and the chef is reset, so its
// listeners can still read both as the level left them.
void ckGameController::finishLevel() {
    ckLevelController::ActivateFastTamsi(false);
    Events::onGameOver.raise();
    ports::hud().showMenuHud();
    ports::dailyTasks().showDailyButton();
    ckAudioController::instance->playMusic(ckAudioController::instance->uiBackgroundMusic);
    powerUpSelectedID = 0;
    if (const auto chef = Player()) {
        chef->ResetPlayer();
    }
}

void ckGameController::PauseGameOnMinimization() {
    const bool isBannerShown = ports::screens().isStartBannerShown() || ports::screens().isEndBannerShown();
    if (isGameStateInGame() && !ports::tutorial().isTrashTutorial && !isBannerShown && !isLevelEnding) {
        ports::screens().showPausePopup();
        ChangeState(GameState::Pause);
    }
}

// isLevelEnding lets one report through: further ones during the wait start no second routine.
void ckGameController::ReportTimeOver() {
    if (!isLevelEnding) {
        isLevelEnding = true;
        startRoutine(askForResults());
    }
}

engine::Routine ckGameController::askForResults() {
    for (const auto& table : ckKitchenControllerBase::instance->customerLocations) {
        table->get<ckCustomerLocation>().DisableCoins();
    }
    // The state can change during this wait, so it is tested afterwards. If ChangeState has
    // cleared isLevelEnding meanwhile, the && below keeps it cleared.
    co_await engine::seconds(secondsBeforeResults);

    // The result screen only answers in regular play. In any other state a later report must get through.
    isLevelEnding = isLevelEnding && isGameStateInGame();
    ports::screens().showResults();
}

void ckGameController::LoadCusineGeomatry() {
    const engine::Ref<ckSectionGeomatry> standing = ckSectionGeomatry::geomatry;
    // A standing kitchen is recognised by its object name alone. On a match it is reused;
    // otherwise it is taken down and the new one is built in the same call.
    if (standing && standing->object().name == DataConst::CusineGeometryName()) {
        ports::menus().hideLoadingIndicator();
    } else {
        if (standing) {
            takeDown(standing->object());
        }
        LoadAndInstantiate();
    }
    ports::screens().showLoadingSpinner(false);
}

void ckGameController::LoadAndInstantiate() {
    engine::Object& kitchen = engine::Template(DataConst::getTemplatepath(currentGameCusine)).instantiate();
    // LoadCusineGeomatry looks for this name on its next call to tell whether the kitchen can
    // stay.
    kitchen.name = DataConst::CusineGeometryName();
}

}  // namespace zestora
