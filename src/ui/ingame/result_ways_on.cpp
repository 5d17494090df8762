/*
 * Leads from the result to the next screen. Next, lose-next, restart and home each run
 * ResetOnForceNext before they open anything, which stops the animations and separates this result
 * from the following one. Next and lose-next then try the shortcuts, after that a newly unlocked
 * cuisine, and last the usual menus. Along the way the navigation stack is rebuilt, so that going
 * back passes through the menus and not the result.
 */
#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/reports.h"
#include "economy/market.h"
#include "engine/engine.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/holi_level.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/level_select.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/progressive_story_controller.h"
#include "ui/menus/worldmap.h"

#include <array>

namespace zestora {

namespace {

/// The Northern level after which the daily challenges are introduced.
constexpr int dailyChallengeLevel = 6;
constexpr float dailyChallengeDelay = 0.25f;

bool isNorthern() {
    return ckGameController::CurrentCusine() == EnumCusine::Northen;
}

// The index runs from 1 to 3 and names the cuisine after the first: index 1 stamps the second
// cuisine and reports number 2, while 2 and 3 both stamp the third's field and report 3 and 4.
void noteCuisineUnlock(int index) {
    static constexpr std::array screens{Screens::Cuisine2_Unlocked, Screens::Cuisine3_Unlocked,
                                        Screens::Cuisine4_Unlocked};
    // The save has no field for the fourth cuisine, which shares the third's.
    PlayerData& player = *ckGameController::playerDaya;
    (index == 1 ? player.cuisineTwoUnlockedAtTime : player.cuisineThreeUnlockedAtTime) = engine::nowUtc();
    analytics().setScreenEvent(screens.at(static_cast<std::size_t>(index - 1)));
    analytics().SetCusineUnlockEvent(index + 1);
}

}  // namespace

void UIResultScreen::OnNextButton() {
    uiRoot().levelSelect->CuisineStarCollect();
    RestHUDButtonsOnNext(true);
    UIHUD::instance->SetHUDGemAdsButton();
    // Runs before ScreenTOSHOW, so the routines are stopped before this screen is covered.
    // LevelSucessHoli is not reset, as leaveByShortcut still needs it.
    ResetOnForceNext();
    ScreenTOSHOW();
}

void UIResultScreen::RestHUDButtonsOnNext(bool isActive) {
    UIHUD::instance->worldHud.enablePlusButtons(isActive);
}

void UIResultScreen::ScreenTOSHOW() {
    // A shortcut also skips the advertisement, the story check and the daily challenge below.
    if (leaveByShortcut()) {
        return;
    }
    UIRoot& ui = uiRoot();
    if (!openUnlockedCuisine()) {
        stackMenusUnderLevelSelect();
        ui.market->Show();
        cover();
        if (ui.CheckSpecialOffer()) {
            ui.OpenSpecialOffer();
        }
    }

    ingame::showForcedAd(InterstitialPointName::LEVELWIN);
    ui.progressiveStory->CheckForPStory(PStoryType::LevlComplete);
    if (isNorthern() && ingame::currentLevelNumber() == dailyChallengeLevel) {
        UIHUD::instance->worldHud.gemVideoRoot->setActive(false);
        uiPopups().dailyPopUp->Show();
    }
}

// The counterpart of OnNextButton after a loss: it opens the level select where a win opens the
// market, and makes no story check.
void UIResultScreen::onLoseNextButtonPressed() {
    ResetOnForceNext();
    if (leaveByShortcut()) {
        return;
    }
    if (!openUnlockedCuisine()) {
        stackMenusUnderLevelSelect();
        uiRoot().levelSelect->Show();
        cover();
    }
    ingame::showForcedAd(InterstitialPointName::LEVELLOSS);
}

/// The festival returns to its own map, and a beginner goes straight on to the next level.
bool UIResultScreen::leaveByShortcut() {
    UIRoot& ui = uiRoot();
    if (ingame::isFestival()) {
        // The map is taken off the stack before it replaces this screen there, so it is not listed
        // twice.
        ui.RemoveNavigation(ui.worldMap->object());
        ui.ReplaceNavigationFromTo(object(), ui.worldMap->object());
        // Set before Show, so the map knows the outcome when it opens.
        ui.holiLevelSelect->isLevelLoose = !LevelSucessHoli;
        ui.holiLevelSelect->Show();
        cover();
        ui.holiLevelSelect->isPlayUnlockAudio = true;
        return true;
    }
    if (isNorthern() && ckGameController::iMaxLevelPlayed() <= 1) {
        close();
        ui.tutorial->LeveltoLoadNext();
        return true;
    }
    return false;
}

// Returns true when it has opened the cuisine screen, which tells the caller not to open its usual
// menu. An index of 0 means that nothing is being unlocked.
bool UIResultScreen::openUnlockedCuisine() {
    const int index = ckLevelController::instance->isNewCuisineUnlocking();
    if (index == 0) {
        return false;
    }
    close();
    noteCuisineUnlock(index);
    uiRoot().AddNavigations(uiRoot().homeScreen->object());
    uiRoot().cuisineScreen->Show();
    return true;
}

// The home and cuisine screens are added first, then the level select takes over this screen's
// entry.
void UIResultScreen::stackMenusUnderLevelSelect() {
    UIRoot& ui = uiRoot();
    ui.AddNavigations(ui.homeScreen->object());
    ui.AddNavigations(ui.cuisineScreen->object());
    ui.ReplaceNavigationFromTo(object(), ui.levelSelect->object());
}

void UIResultScreen::onRestartButtonPressed() {
    ResetOnForceNext();
    // The level is not loaded again, so its play counts start afresh here: the next result counts only that play.
    ckCustomerGenerator::cGenerator->ResetDataOnLoadlevel();
    ports::reports().ItemBurenCount = 0;
    ports::reports().ItemTrashCount = 0;
    SaveNullPositionFromPreselect();
    close();
    uiRoot().preLevelSelect->ShowScreen();
    LevelConfigure::instance->SetConfiguredItem();
    uiRoot().canvasBG->setActive(true);

    const EnumCusine cuisine = ckGameController::CurrentCusine();
    // These values are copies kept from the finished play, because the live counts were reset
    // above. The record counts the plays so far, so 3 stored plays make this the 4th.
    analytics().SetRetries(cuisine, lvlData.levelNumber, customerServedAnalytics, foodTrashCountAnalytics,
                           lvlData.timesLevelPlayed + 1);
    analytics().SendLevelEndCoinData(cuisine, lvlData.levelNumber);
}

/// Entering the level emptied the stack; this rebuilds the way back from the pre-level screen.
void UIResultScreen::SaveNullPositionFromPreselect() {
    UIRoot& ui = uiRoot();
    // Two or more entries mean that a way back already exists.
    if (ui.navigations.rootObjs.size() >= 2) {
        return;
    }
    // Both entries are removed first: the pre-level screen has to come last, above the level
    // select, and the result should not be returned to.
    ui.RemoveNavigation(ui.preLevelSelect->object());
    ui.RemoveNavigation(object());
    ui.AddNavigations(ui.homeScreen->object());
    ui.AddNavigations(ui.cuisineScreen->object());
    ui.AddNavigations(ui.levelSelect->object());
    ui.AddNavigations(ui.preLevelSelect->object());
}

void UIResultScreen::onHomeButtonPressed() {
    ResetOnForceNext();
    close();
    // Cleared before the home screen is shown, so no entry of the old path remains beneath it.
    uiRoot().ClearNavigations();
    uiRoot().homeScreen->Show();
    uiRoot().homeScreen->OnCurrentCuisine();
}

/// Every way on begins here, so that nothing of this result is lost, or reaches into the next level.
void UIResultScreen::ResetOnForceNext() {
    stopAllRoutines();
    // Delayed calls are cancelled by method, apart from the routines stopped above; resetStarBar
    // does the same for StartPB.
    cancelInvoke(&UIResultScreen::CoinToHUDResult);
    // A video still running holds the old number, so its completion pays without animating the
    // next result.
    ++resultNumber;

    rCoins = 0;
    rSupply = 0;
    resetStarBar();
    CkCoinCounter::resetCoins();
    ChangeInteractable(true);
    ckGameController::UpdateUI();
}

void UIResultScreen::ShowDailyChallengeTut() {
    invoke(&UIResultScreen::mShowDailyChallengeTut, dailyChallengeDelay);
}

void UIResultScreen::mShowDailyChallengeTut() {
    PlayerData::CuisineData& cuisine = ckGameController::CuisineInfo();
    // This limits existing users only: with currentLevel 6 and 9 levels played they are passed
    // over, and the flag stays false. Other players get the pop-up on the first call at whatever
    // level.
    const bool isAtItsLevel =
        cuisine.currentLevel == dailyChallengeLevel && cuisine.totalLevelPlayed <= dailyChallengeLevel;
    if (cuisine.isDailyChallengeTutorialFinished ||
        (ckGameController::playerDaya->isThisExistingUser && !isAtItsLevel)) {
        return;
    }
    // Marked before the pop-up opens, so later calls return early.
    cuisine.isDailyChallengeTutorialFinished = true;
    uiPopups().dailyPopUp->Show();
}

}  // namespace zestora
