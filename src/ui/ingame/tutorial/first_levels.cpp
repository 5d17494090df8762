/*
 * Starts the first two levels without a press on a play button, and holds the steps around such a
 * start. isPlayButtonTutorialFinished picks the level from the number won and schedules its
 * action. Level one is loaded here step by step and ends in CommonLevelLoadActions, while level
 * two is handed to the level select screen. The rest decides when start buttons are disabled and
 * marks the Coastal soup lessons as finished.
 */
#include "actors/coin_counter.h"
#include "analytics/analytics_manager.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "engine/engine.h"
#include "kitchen/groups/kitchen_items.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_info.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/lesson_chains.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/level_select.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

namespace {

constexpr int guidedLevels = 2;
constexpr float guidedStartDelay = 1;

/// After a guided level the only way is on.
void prepareResultScreen() {
    uiRoot().resultScreen->isRewardActive = true;
    uiRoot().resultScreen->homeButton->setActive(false);
}

// The object at `position` must carry a ckSoupStation. CheckifSoupTutorialFinished therefore rules
// out other cuisines before it asks.
bool soupUnlocksNow(std::size_t position) {
    return lessonChains::targetAt(position)->get<ckSoupStation>().iActiveLvl ==
           LevelConfigure::instance->currentLevel.levelNumber;
}

}  // namespace

// More than a query: while fewer than two levels are won, a call also schedules a level. With 0
// won it starts level one, with 1 won level two, and from 2 on it just returns true.
bool UItutorial::isPlayButtonTutorialFinished() {
    const int levelsWon = ckGameController::iMaxLevelSuccessPlayed();
    if (levelsWon >= guidedLevels) {
        return true;
    }
    engine::log("---> level {} tutorial <---", levelsWon + 1);
    const auto startLevel = levelsWon == 0 ? &UItutorial::LevelOneAction : &UItutorial::LevelTwoAction;
    // Calls that come during the one-second delay must not queue a second start of the same level.
    if (!isInvoking(startLevel)) {
        invoke(startLevel, guidedStartDelay);
    }
    return false;
}

void UItutorial::LevelOneAction() {
    engine::log("<----- LevelOneAction ----->");
    ckGameController::CuisineInfo().day = 1;
    ckGameController::CuisineInfo().currentLevel = 1;
    // On a failed load nothing below runs: no event is raised and the screens stay as they were.
    // The cuisine's day and level are already set to 1 by then.
    if (!LevelConfigure::LoadLevel(1)) {
        return;
    }
    CkCoinCounter::InitiateStarScores();
    Events::onLevelLoad.raise();

    uiRoot().backGround->setActive(false);
    prepareResultScreen();
    LoadLevelFromTutorial();

    analytics().setScreenEvent(Screens::Level1_Tutorial_start);
    ckAnalyticsManager::LogSocialAppEvent(Screens::Level1_Tutorial_start);
    analytics().setLevelStart(ckGameController::CurrentCusine(), 1);
    uiRoot().cuisineScreen->HideRoot();
}

void UItutorial::LevelTwoAction() {
    engine::log("<----- LevelTwoAction ----->");
    prepareResultScreen();
    uiRoot().levelSelect->LoadLevel(1, 2);
    analytics().setLevelStart(ckGameController::CurrentCusine(), 2);
}

void UItutorial::LoadLevelFromTutorial() {
    UIRoot::PlayOneShot(ckAudioController::instance->inGameBackgroundMusicStart);
    CommonLevelLoadActions();
}

void UItutorial::CommonLevelLoadActions() {
    ckSectionGeomatry::geomatry->kitchenController->UpdateProcessIdsActive();
    UIGameInfo::inUse().SetStartInfo();
    // If a new item has to be explained first, the controller sets up that tutorial and the level
    // is not started from here; otherwise it starts at once.
    if (uiRoot().preLevelSelect->IsNewItemTutorialAhead()) {
        ckGameController::controller->StartTutorialSetup();
    } else {
        uiRoot().preLevelSelect->StartLevelAfterTutorial();
    }
}

void UItutorial::LeveltoLoadNext() {
    uiRoot().levelSelect->LoadLevel(1, ckGameController::iMaxLevelPlayed() + 1);
}

bool UItutorial::isDisableStartButtons() const {
    // All three conditions must hold. In Northen on level 2 with one level won the answer is true;
    // replaying level 2 after two wins gives false.
    return ckGameController::CurrentCusine() == EnumCusine::Northen &&
           ckGameController::CuisineInfo().currentLevel <= guidedLevels &&
           ckGameController::iMaxLevelSuccessPlayed() < guidedLevels;
}

void UItutorial::CheckifSoupTutorialFinished() {
    if (ckGameController::CurrentCusine() != EnumCusine::Coastal) {
        return;
    }
    // The two soups are checked separately, and each flag is set only on the level whose number
    // equals its station's iActiveLvl.
    if (soupUnlocksNow(ckKitchenControllerBase::LessonTarget::PrawnSoup)) {
        ckGameController::CuisineInfo().isPrwanSoupTutorialFinished = true;
    }
    if (soupUnlocksNow(ckKitchenControllerBase::LessonTarget::CrabSoup)) {
        ckGameController::CuisineInfo().isCrabSoupTutorialFinished = true;
    }
}

}  // namespace zestora
