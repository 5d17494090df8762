/*
 * Turns a press of the back key into one action on whatever is open. `UIRoot::update` polls the
 * input, raises a flag that shuts out further presses and hands over to `BackButtonPressed`. That
 * offers the press to a chain of functions joined by `||`, from what must be answered by a tap
 * down to the navigation stack, and the first to return true ends the chain. The order of the
 * chain is therefore the order of priority, and what nobody takes falls to `leaveLevelChoice`.
 */
#include "core/game/game_controller.h"
#include "economy/iap_data.h"
#include "economy/insufficient_coin.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/outof_supplies.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "kitchen/recipe/food_process.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/holi_notices.h"
#include "liveops/holi_reward_unlock_popup.h"
#include "liveops/rate_us.h"
#include "online/dummy_ad_controller.h"
#include "online/video_ad_ai.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_info.h"
#include "ui/ingame/game_quit.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/pause.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/custom_tutorial.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/credits.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/level_select.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/popups_warning.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/progressive_story_controller.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/unlock_cuisine_popup.h"

namespace zestora {

namespace {

// Seconds of real time from an accepted press to the `ResetBackButton` call that ends the wait.
constexpr float debounceSeconds = 1;

/// Runs a screen's close operation if it is shown, and says whether it was.
template <class Screen, class Close>
bool closeIfShown(const engine::Ref<Screen>& screen, Close close) {
    // Read before the close runs: a close that hides the screen would make a later check answer
    // false.
    const bool shown = isShown(screen);
    if (shown) {
        ((*screen).*close)();
    }
    return shown;
}

/// Something on the screen must be answered by a tap.
bool isBackKeyBlocked(const UIRoot& ui) {
    // True ends the chain with nothing closed, so the press is swallowed. The continue offer is
    // handled before this is asked.
    return ui.tutorial->isTrashTutorial || isShown(ui.tutorial) || isShown(ui.rateUs) || isShown(ui.progressiveStory) ||
           isShown(ui.uiCustomTutorial) || isShown(ui.AnimationPrefeb) || isShown(ui.popups->settings->signInPanel);
}

// Each of these is true when the press has been dealt with. A few popups close and let the press go on.

bool closeFrontmost(UIRoot& ui) {
    UIPopups& popups = *ui.popups;
    // Asked first, as the question belongs to the settings panel and must be answered before
    // anything else closes.
    if (isShown(popups.settings->signOutPanel)) {
        popups.settings->onSignOutNoButtonClick();
        return true;
    }
    // The result is dropped on purpose: the same press may go on to close the next popup as well.
    closeIfShown(popups.holiEventWarningPopup, &HoliEventWarningPopup::OnHide);
    if (closeIfShown(popups.unlockCuisinePopup, &UnlockCuisinePopup::OnHide)) {
        return true;
    }
    closeIfShown(popups.dailyPopUp, &UIDailyChallengePopUp::OnClose);
    // With one more pick pending or the info popup up, the reward screen stays and the press goes
    // on; `isClosingAnyPopup` can then close the info popup.
    if (isShown(ui.dailyRewardManager) && !ui.dailyRewardManager->isPickOneMore && !isShown(popups.infopopup)) {
        ui.dailyRewardManager->OnCloseButtonPress();
        return true;
    }
    return closeIfShown(ui.cuisineScreen, &UICuisineScreen::BackButton);
}

bool closeLargePopup(UIRoot& ui) {
    UIPopups& popups = *ui.popups;
    // `||` stops at the first popup that was shown, so one press closes at most one. Credits count
    // only while the settings are shown; `closeSettingsPanel` refuses in that state, which makes
    // credits close before the settings.
    return closeIfShown(popups.outofSupplies, &UIOutofSupplies::OnHide) ||
           closeIfShown(ui.resultScreen, &UIResultScreen::OnBackButtonPressed) ||
           closeIfShown(popups.uiinsufficienGems, &UIInsufficientGemsPopup::OnHide) ||
           closeIfShown(popups.inSufficientCoinPopup, &UIInsufficientCoin::OnHide) ||
           (isShown(popups.settings) && closeIfShown(ui.credit, &UICredits::Hide)) ||
           closeIfShown(ui.iapData, &ckIAPData::Hide);
}

/// Declining ends the level, so what the offer has opened over itself goes first.
void leaveContinueOffer(UIRoot& ui) {
    if (!closeIfShown(ui.popups->infopopup, &UIPopupInfo::OnCloseButton) && !closeLargePopup(ui)) {
        ui.CloseContinuePopup();
    }
}

// True whenever the home screen is shown, so from there a press never reaches the stack or the
// level choice.
bool toggleQuitPanel(UIRoot& ui) {
    engine::log("Before  back button : home");
    if (!isShown(ui.homeScreen)) {
        return false;
    }
    if (!closeIfShown(ui.gameQuitPanel, &UIGameQuit::Hide)) {
        engine::log("Inside back button : home");
        ui.gameQuitPanel->Show();
    }
    return true;
}

// Asks the top screen to close itself through its "OnClose" message, and counts the press as dealt
// with once that is sent.
bool closeTopOfStack(UIRoot& ui) {
    const GameState state = ckGameController::controller->gameState;
    const bool inMenus = state == GameState::Menu || state == GameState::End;
    const bool isCovered = isShown(ui.popups->backPanel) || ui.tutorial->rectangularFocus->isActiveInHierarchy();
    // In the Northen cuisine a highest passed level of 0 or 1 keeps the screen open; from 2 on it
    // may close.
    const bool isBeginner =
        ckGameController::CurrentCusine() == EnumCusine::Northen && ckGameController::iMaxLevelSuccessPlayed() <= 1;
    const auto top = ui.navigations.LastRoot();
    // `!top` must come before `find`, since `LastRoot` is empty for an empty stack. A pre-level
    // screen is left to `leaveLevelChoice`.
    if (!inMenus || isCovered || isBeginner || !top || top->find<UIPreLevelSelect>()) {
        return false;
    }
    top->sendMessage("OnClose");
    return true;
}

// These closes are not alternatives: the level select is tried even when a pre-level screen has
// just closed. The tutorial's lock on the start buttons holds back only the pre-level screens.
void leaveLevelChoice(UIRoot& ui) {
    if (!ui.tutorial->isDisableStartButtons()) {
        if (closeIfShown(ui.preLevelSelect, &UIPreLevelSelect::OnBackButton)) {
            closeIfShown(ui.uiCustomTutorial, &UICustomTutorial::HideCustomTutorial);
        }
        if (closeIfShown(ui.holiPreLevelSelect, &UIPreLevelSelect::OnBackButton)) {
            engine::log("press holi back here...");
        }
    }
    closeIfShown(ui.levelSelect, &UILevelSelect::OnBackButton);
}

bool closeSettingsPanel(UISettingsPanel& settings) {
    // Refusing while credits are up lets the press travel on to `closeLargePopup`, which closes
    // them.
    if (!isShown(settings.root) || isShown(uiRoot().credit)) {
        return false;
    }
    const bool signOut = isShown(settings.signOutPanel);
    const bool dataReset = isShown(settings.dataResetPanel);
    // Counts the open questions. With only the sign-in check running it is 1: no branch below
    // applies, yet true is returned, so the press is used up and the panel stays. With two or
    // more, the press is passed on.
    const int questions = signOut + dataReset + isShown(settings.signInPanel) + settings.isCheckingForSingnIn;
    if (questions > 1) {
        return false;
    }
    if (signOut) {
        settings.onSignOutNoButtonClick();
    } else if (dataReset) {
        settings.onDataResetNoButtonClick();
    } else if (questions == 0) {
        settings.OnHide();
    }
    return true;
}

bool showsBanner(const engine::Ref<UIGameInfo>& banners) {
    return isShown(banners->startObject) || isShown(banners->endObject);
}

bool togglePause(UIPopups& popups) {
    const GameState state = ckGameController::controller->gameState;
    const bool inLevel = state == GameState::InGame || state == GameState::Pause;
    // A tutorial or a banner of either kind keeps the level from being paused or resumed by the
    // key.
    if (!inLevel || isShown(uiRoot().tutorial) || showsBanner(popups.gameInfo) || showsBanner(popups.holiGameInfo)) {
        return false;
    }
    if (popups.pausemenu->isShowingPause) {
        popups.pausemenu->onResumeButtonClicked();
    } else {
        uiRoot().hud->onPauseButtonClicked();
        // Ends the wait at once, so the next press can resume without waiting out the debounce.
        uiRoot().ResetBackButton();
    }
    return true;
}

}  // namespace

void UIRoot::update() {
    if (engine::input().wasBackPressed() && !isbackButtonWorking && !ckGameController::controller->isInGameTutorial()) {
        // Raised before the press is handled, because `togglePause` may call `ResetBackButton` on
        // the way; raising it afterwards would undo that.
        isbackButtonWorking = true;
        // Real time, or a press that leaves the game paused would be the last one.
        backKeyDebounce.stop();
        // The old timer had to be stopped first. After a pause at 0 s and a press at 0.4 s, it
        // would end the new wait at 1 s instead of 1.4 s.
        backKeyDebounce = afterRealTime(debounceSeconds, [this] { ResetBackButton(); });
        BackButtonPressed();
    }
}

void UIRoot::BackButtonPressed() {
    if (isContinuePopupExist) {
        leaveContinueOffer(*this);
        return;
    }
    // Popups come before `toggleQuitPanel`, which takes every press on the home screen and would
    // otherwise leave popups above it open.
    const bool isDealtWith = isBackKeyBlocked(*this) || closeFrontmost(*this) || popups->isClosingAnyPopup() ||
                             closeLargePopup(*this) || toggleQuitPanel(*this) || closeTopOfStack(*this);
    if (!isDealtWith) {
        leaveLevelChoice(*this);
    }
}

bool UIPopups::isClosingAnyPopup() {
    uiRoot().hud->SetHUDGemAdsButton();
    const bool isDealtWith = closeIfShown(warning, &UIPopupsWarning::OnCloseButton) ||
                             closeIfShown(infopopup, &UIPopupInfo::OnCloseButton) ||
                             closeIfShown(foodProcess, &UIFoodProcess::OnCloseButton) ||
                             closeIfShown(dummyAdController, &DummyAdController::Hide) ||
                             closeSettingsPanel(*settings) || togglePause(*this) ||
                             closeIfShown(VidAdAi, &UIVideoAdAI::OnCloseButton) ||
                             closeIfShown(dailyPopUp, &UIDailyChallengePopUp::OnClose);
    // These two close without claiming the press: false is still returned, and the large popups
    // get their turn.
    if (!isDealtWith && !closeIfShown(holiRewardPopup, &HoliRewardUnlockPopup::OnHide)) {
        closeIfShown(holiEventInfoScreen, &HoliInfoPopup::OnHide);
    }
    return isDealtWith;
}

}  // namespace zestora
