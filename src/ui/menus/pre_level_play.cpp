/*
 * Takes the pre-level screen from a tap on play into the kitchen, and brings the player back to
 * the menus when a level is quit. OnPlayButton locks the buttons and schedules
 * OnPrelevelSelectPlayButton, which spends the picked power-up, prepares the kitchen and then
 * starts either a lesson or the level itself. These steps are linked by delayed calls, so
 * cancelling the pending calls breaks the chain. ShowLevelFailfromPauseQuit relies on that before
 * it ends the level, rebuilds the way through the menus and saves.
 */
#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "actors/power_up_controller.h"
#include "analytics/analytics_manager.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/list_operation.h"
#include "core/ports/live_ops.h"
#include "core/ports/tutorial.h"
#include "core/save/data_loader.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "online/ads_data_validator.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_info.h"
#include "ui/ingame/hud.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/level_select.h"
#include "ui/menus/power_up_stock.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {
namespace {

constexpr float startDelay = 0.5f;
constexpr float stateChangeDelay = 0.1f;

/// Up to this level of the Northern kitchen the player is still being shown around.
constexpr int lastGuidedLevel = 2;
constexpr int saladLessonLevel = 8;
constexpr int riceLessonLevel = 9;

bool isOpen(EnumCusine cuisine) {
    return ckGameController::CurrentCusine() == cuisine;
}

// On these levels a picked power-up is not taken from the stock: in the Northern kitchen level 2
// is still free, while level 3 costs one.
bool arePowerUpsFree() {
    return ckGameController::CuisineInfo().currentLevel <= lastGuidedLevel &&
           (isOpen(EnumCusine::Northen) || isOpen(EnumCusine::SpecialEventCuisine));
}

bool isTapAndHoldLessonDue() {
    return ckGameController::CuisineInfo().currentLevel == ckLevelController::instance->tapAndHoldTutorialLevel &&
           !ckGameController::playerDaya->isTapAndHoldTuorialfinished;
}

// Looks at the open kitchen's own record without asking which kitchen that is, so the caller has
// to make sure it is the Coastal one. Each lesson has its own flag: an unfinished salad lesson
// does not count on level 9.
bool isSideDishLessonDue() {
    const auto& cuisine = ckGameController::CuisineInfo();
    return (cuisine.currentLevel == saladLessonLevel && !cuisine.isSaladTutorialFinished) ||
           (cuisine.currentLevel == riceLessonLevel && !cuisine.isRiceTutorialFinished);
}

void reportTask(DailyTaskName task) {
    ports::dailyTasks().checkDailyTask(task, 1);
}

// Adds the parent screen to the navigation first and then the one it shows. Northern levels 1 and
// 2 lead to the cuisine screen with the home screen behind it; other levels lead to the level
// selection with the cuisine screen behind it.
void returnToMenus() {
    UIRoot& ui = uiRoot();
    if (isOpen(EnumCusine::Northen) && ckGameController::CuisineInfo().currentLevel <= lastGuidedLevel) {
        ui.AddNavigations(ui.homeScreen->object());
        ui.AddNavigations(ui.cuisineScreen->object());
        ui.cuisineScreen->Show();
    } else {
        ui.AddNavigations(ui.cuisineScreen->object());
        ui.AddNavigations(ui.levelSelect->object());
        ui.levelSelect->Show();
    }
}

}  // namespace

void UIPreLevelSelect::OnPlayButton() {
    playTap();
    preLevelAnim->setTrigger("PowerUpOut");
    if (!uiRoot().hud->canClickPlay) {
        return;
    }
    shopButtonObject->interactable = false;
    ports::dailyTasks().enableDailyButton();
    // Stays off until OnPrelevelSelectPlayButton turns it on again, so a second tap during the
    // half-second delay cannot schedule another start.
    playButton->interactable = false;
    supplyIcon->object().setActive(true);
    supplyIcon->setAnimation("PlayAnim", false);
    invoke(&UIPreLevelSelect::OnPrelevelSelectPlayButton, startDelay);
}

void UIPreLevelSelect::OnPrelevelSelectPlayButton() {
    spendPickedPowerUp();
    ++levelsPlayedInCurrentSession;
    playButton->interactable = true;
    analytics().SuppplySinked(ckGameController::playerDaya->_PerGameSupplyCost, "PrelevelSelectScreen");
    // Has to come before the delayed calls below: it runs HideRoot, which cancels pending calls
    // while the root is still active and would take the start of the level with them.
    leaveForKitchen();
    analytics().setLevelStart(ckGameController::CurrentCusine(), levelNumberShown());

    // The order matters: when a new item's tutorial is ahead, the second test does not run, and so
    // this start is not reported to the daily tasks.
    const bool startsWithLesson = IsNewItemTutorialAhead() || reportTasksUntilLesson();
    ports::preLevel().isTutorialLevel = startsWithLesson;
    if (startsWithLesson) {
        invoke(&UIPreLevelSelect::StartTutorialProcess, stateChangeDelay);
    } else {
        StartLevelAfterTutorial();
        // Raised after reportTasksUntilLesson has run, so the replay test there does not count the
        // start now being made.
        ++ckGameController::GetLevelData(levelNumberShown()).timesLevelPlayed;
        invoke(&UIPreLevelSelect::DisableScreen, startDelay);
    }
}

// Runs half a second after the level is started, well after ChangeStateToInGame, which waits a
// tenth of a second.
void UIPreLevelSelect::DisableScreen() {
    root->setActive(false);
}

void UIPreLevelSelect::spendPickedPowerUp() {
    const auto& power = ckPowerUpController::instance->selectedPower;
    // The exchange clears the flag whatever follows, so one pick is spent at most once. Without a
    // pick, or without a selected power-up, neither the stock nor the analytics are touched.
    if (!std::exchange(isPowerUpUseClick, false) || !power) {
        return;
    }
    if (!arePowerUpsFree()) {
        powerUpStock::add(powerUpStock::typeOf(power->id), -1);
    }
    // Reached on the free levels too: they spare the stock, but the use is still recorded.
    powerupName = power->name;
    analytics().SetPowerUpUsed(ckGameController::CurrentCusine(), levelNumberShown(), powerupName);
}

void UIPreLevelSelect::leaveForKitchen() {
    ckGameController::UpdateUI();
    // The plates were laid when the level loaded, and the player may have been to the market since.
    ckLevelController::instance->LoadRawItems();
    ckKitchenControllerBase::instance->UpdateProcessIdsActive();

    UIRoot::StopMenuMusic();
    UIRoot::PlayOneShot(ckAudioController::instance->inGameBackgroundMusicStart);
    uiRoot().playSound(ckAudioController::instance->uiButtonTapAlt);

    HideRoot();
    (isFestivalScreen ? uiPopups().holiGameInfo : uiPopups().gameInfo)->SetStartInfo();
    ckGameController::DoBlur(true);
}

/// Reports the start to the daily challenges; stops, and is true, where a kitchen's own lesson comes first.
bool UIPreLevelSelect::reportTasksUntilLesson() {
    // The lesson test stands before the report, so a Northern level that opens with the
    // tap-and-hold lesson is not reported as played here.
    if (isOpen(EnumCusine::Northen)) {
        if (isTapAndHoldLessonDue()) {
            return true;
        }
        reportTask(DailyTaskName::playNorthan);
    }
    if (isOpen(EnumCusine::Southern)) {
        reportTask(DailyTaskName::playSouthern);
    }
    if (ckGameController::GetLevelData(levelNumberShown()).timesLevelPlayed > 1) {
        reportTask(DailyTaskName::replayLevel);
    }
    // A side dish lesson holds back the Coastal report alone; a replay has already been reported
    // above.
    if (isOpen(EnumCusine::Coastal)) {
        if (isSideDishLessonDue()) {
            return true;
        }
        reportTask(DailyTaskName::playCoastal);
    }
    return false;
}

// Turns false for a level once StartLevelAfterTutorial has put it on the finished list.
bool UIPreLevelSelect::IsNewItemTutorialAhead() {
    return ckGameController::isItemUnlocking() &&
           !ListOperation::contains(ckGameController::CuisineInfo().listLevelTutorialsFinished, levelNumberShown());
}

void UIPreLevelSelect::StartTutorialProcess() {
    ckGameController::controller->StartTutorialSetup();
}

// Also called directly when no lesson is due, so a level started that way goes on the finished
// list as well. addOnce keeps a replay from listing it twice.
void UIPreLevelSelect::StartLevelAfterTutorial() {
    ListOperation::addOnce(ckGameController::CuisineInfo().listLevelTutorialsFinished, levelNumberShown());
    invoke(&UIPreLevelSelect::ChangeStateToInGame, stateChangeDelay);
}

void UIPreLevelSelect::ChangeStateToInGame() {
    ckGameController::ChangeState(GameState::InGame);
}

void UIPreLevelSelect::forgetLastLevel() {
    ports::preLevel().isGameQuitFromMiddle = false;
    uiRoot().hud->ingameHud.continueClickedCount = 0;
}

void UIPreLevelSelect::ShowLevelFailfromPauseQuit() {
    AdsDataValidator::instance->ShowForcedAds(InterstitialPointName::LEVELQUIT);
    ports::preLevel().isGameQuitFromMiddle = true;
    // Otherwise a ChangeStateToInGame still waiting could put the level back into play after it
    // was quit.
    cancelAllInvokes();
    ports::lessons().ReactivateTrashObjects();

    engine::setTimeScale(1);
    // Set before the menus appear, because ShowRoot ignores this screen for as long as the state
    // counts as a running level.
    ckGameController::ChangeState(GameState::End);
    uiRoot().backGround->setActive(true);
    // Taken out before returnToMenus adds its own screens, so going back from them does not lead
    // to the level just quit.
    uiRoot().RemoveNavigation(object());
    returnToMenus();

    ckPowerUpController::instance->ResetPowerupOnGameQuit();
    CkCoinCounter::resetCoins();
    Events::onGameForceQuit.raise();
    // A quit level has no result screen to save it: what the level changed, its lessons among it, is kept here.
    DataLoaderController::instance().Save();
}

}  // namespace zestora
