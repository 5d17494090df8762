/*
 * Runs the level select screen from its showing to its leaving. Show, ShowRoot and the two reverse
 * showings all pass through OnActiveTransition, which fits the pages, sets currentLevel to the
 * highest level won and rebuilds the cards. A tap on a card loads its level and opens the
 * pre-level screen after a short delay. Such delayed calls are known by their method, so going
 * back or leaving can cancel the ones that must not run any more.
 */
#include "ui/menus/level_select.h"

#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "analytics/analytics_manager.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "core/save/data_loader.h"
#include "engine/anim/animator.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "liveops/holi_level.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/tutorial/custom_tutorial.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/level_card.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {
namespace {

constexpr float buttonDelay = 0.05f;
constexpr float pagePositionDelay = 0.2f;
constexpr float guidedLoadDelay = 0.5f;
constexpr float powerUpTutorialDelay = 1;
constexpr int powerUpLessonLevel = 3;

int openCuisineNumber() {
    return static_cast<int>(ckGameController::CurrentCusine());
}

void playPopupOut() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

}  // namespace

ENGINE_COMPONENT(UILevelSelect);

void UILevelSelect::describe(formats::Fields<UILevelSelect>& field) {
    field.base<UIBaseProperty>();
    field("levelScreenBG", &UILevelSelect::levelScreenBG);
    field("ballonBt", &UILevelSelect::ballonBt);
    field("BG", &UILevelSelect::BG);
    field("levelScreenCurrentBG", &UILevelSelect::levelScreenCurrentBG);
    field("daysLebelDisplay", &UILevelSelect::daysLebelDisplay);
    field("cuisineLebelDisplay", &UILevelSelect::cuisineLebelDisplay);
    field("cuisineEarnedStars", &UILevelSelect::cuisineEarnedStars);
    field("rectSnap", &UILevelSelect::rectSnap);
    field("dayObjs", &UILevelSelect::dayObjs);
    field("dotsHeighlight", &UILevelSelect::dotsHeighlight);
    field("leftButton", &UILevelSelect::leftButton);
    field("rightButton", &UILevelSelect::rightButton);
    field("challengeLevels", &UILevelSelect::challengeLevels);
    field("cardImageSprite", &UILevelSelect::cardImageSprite);
    field("levelUnloackShine", &UILevelSelect::levelUnloackShine);
    field("levelUnloackRing", &UILevelSelect::levelUnloackRing);
    field("scaleForDefaultLevel", &UILevelSelect::scaleForDefaultLevel);
    field("scaleForCurrentLevel", &UILevelSelect::scaleForCurrentLevel);
    field("sizeForDefaultLevelTextNo", &UILevelSelect::sizeForDefaultLevelTextNo);
    field("sizeForCurrentLevelTextNo", &UILevelSelect::sizeForCurrentLevelTextNo);
}

void UILevelSelect::expose(engine::Operations<UILevelSelect>& operation) {
    operation.base<UIBaseProperty>();
    operation("Hide", &UILevelSelect::hideScreen);
    operation("HideRoot", &UILevelSelect::hideUnderOtherScreen);
    operation("ShowRootReverse", &UILevelSelect::ShowRootReverse);
    operation("ShowRootReverseOut", &UILevelSelect::ShowRootReverseOut);
    operation("OnClose", &UILevelSelect::OnClose);
    operation("OnBackButton", &UILevelSelect::OnBackButton);
    operation("OnMarket", &UILevelSelect::OnMarket);
    operation("OnNextButton", &UILevelSelect::OnNextButton);
    operation("OnPreviousButton", &UILevelSelect::OnPreviousButton);
    operation("TransitPreLevelSelect", &UILevelSelect::TransitPreLevelSelect);
    operation("OpenBallon", &UILevelSelect::OpenBallon);
    operation("ShowPowerUpSelectionTut", &UILevelSelect::ShowPowerUpSelectionTut);
}

// The cards have to be gathered before the first showing, since SetLevels walks levelCards. The
// subscription keeps the day label, arrows and dots right when the page changes without a call
// from this class.
void UILevelSelect::onCreate() {
    collectCards();
    rectSnap->pageChanged.subscribe(*this, [this] { followPage(); });
}

void UILevelSelect::Show() {
    uiRoot().canvasBG->setActive(true);
    if (openCuisineNumber() != lastCuisine) {
        globalPageIndex = 0;
    }
    UIBaseProperty::Show();
    OnActiveTransition();
    ports::dailyTasks().showDailyButton();
    CuisineStarCollect();
    menuHud::showCurrencies();
}

void UILevelSelect::ShowRoot() {
    uiRoot().canvasBG->setActive(true);
    // The page chosen with the arrows belongs to the cuisine it was chosen in, so another cuisine
    // starts again from page 0.
    if (openCuisineNumber() != lastCuisine) {
        globalPageIndex = 0;
        lastCuisine = openCuisineNumber();
    }
    UIBaseProperty::ShowRoot();
    OnActiveTransition();
    CuisineStarCollect();
    ports::dailyTasks().showDailyButton();
}

void UILevelSelect::ShowRootReverse() {
    comeBack("In");
}

void UILevelSelect::ShowRootReverseOut() {
    comeBack("OutAlt");
}

// Switches the root on directly instead of going through the base class's showing; the two ways
// back differ only in the animation trigger.
void UILevelSelect::comeBack(const std::string& trigger) {
    root->setActive(true);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
    animatorRoot->get<engine::Animator>().setTrigger(trigger);
    OnActiveTransition();
    CuisineStarCollect();
}

void UILevelSelect::OnActiveTransition() {
    // Read before Init overwrites currentLevel, so the screen opens on the day of the level that
    // was current until now. With level 5 current and 30 the highest won, it opens on page 0, and
    // SetPagePosition then moves it to page 2 (30 / 12).
    const int dayLastShown = currentDay();
    fitPagesToCuisine();
    rectSnap->jumpToPage(dayLastShown);
    // Called directly too, because the cuisine can have changed while the page number has not, and
    // the right arrow and the challenge object depend on both.
    followPage();
    Init();
    // Cards take taps again; OnBackButton and OnMarket had switched them off.
    onPressingBack = false;
    uiRoot().cuisineScreen->hideCardEffects();
    ShowHoliEventButton();
}

void UILevelSelect::Init() {
    // Has to precede SetLevels, which treats the level after currentLevel as the next one to play.
    ckGameController::CuisineInfo().currentLevel = ckGameController::iMaxLevelSuccessPlayed();
    SetLevels();
    // Still pending for 0.2 s after the showing, which is why leave cancels it.
    invoke(&UILevelSelect::SetPagePosition, pagePositionDelay);
    cuisineLebelDisplay->setText(ckGameController::GetCuisineName());
    ballonBt->object().setActive(uiRoot().CheckBaloonCanbeEnable());
}

void UILevelSelect::hideScreen() {
    leave();
    Hide();
}

void UILevelSelect::hideUnderOtherScreen() {
    // A close under way would otherwise pop the screen that has just covered this one.
    cancelInvoke(&UILevelSelect::hideScreen);
    leave();
    HideRoot();
}

// Stops whatever would go on working on a hidden screen: the hand, the unlocking of the next card
// and the two delayed page moves. Both ways of hiding call it before the root goes.
void UILevelSelect::leave() {
    uiRoot().hand->Disablehand();
    unlocking.stop();
    cancelInvoke(&UILevelSelect::SetPagePosition);
    cancelInvoke(&UILevelSelect::glideToCurrentDay);
    // Rests on the page last chosen with the arrows; the next showing jumps to a day of its own.
    rectSnap->jumpToPage(globalPageIndex);
    HideHoliEventButton();
}

/// The back key knows nothing of the balloon's panel, and would leave it standing over the next screen.
bool UILevelSelect::closesBalloon() {
    const bool isOpen = uiRoot().ballonPannel->isActiveSelf();
    if (isOpen) {
        uiRoot().CloseBallon();
    }
    return isOpen;
}

void UILevelSelect::OnClose() {
    if (closesBalloon()) {
        return;
    }
    playPopupOut();
    UIRoot& ui = uiRoot();
    ui.cuisineScreen->Show();
    // The stack is rebuilt from the bottom, home screen first, so that going back from the cuisine
    // screen leads home whichever way the player came here.
    ui.ClearNavigations();
    ui.AddNavigations(ui.homeScreen->object());
    ui.AddNavigations(ui.cuisineScreen->object());
}

void UILevelSelect::OnBackButton() {
    // A second press would pop the screen beneath as well.
    if (closesBalloon() || isInvoking(&UILevelSelect::hideScreen)) {
        return;
    }
    // The screen stays up for another 0.05 s, and a card tapped in that time must not load a
    // level.
    onPressingBack = true;
    playPopupOut();
    // A level tapped just before has its transition pending, and the pre-level screen would open
    // while this one closes.
    cancelInvoke(&UILevelSelect::TransitPreLevelSelect);
    invoke(&UILevelSelect::hideScreen, buttonDelay);
    uiRoot().hand->Disablehand();
    uiRoot().cuisineScreen->hideCardEffects();
}

void UILevelSelect::OnMarket() {
    // Cards ignore taps from here until the next showing clears the flag in OnActiveTransition.
    onPressingBack = true;
    uiRoot().OpenMarket();
    uiRoot().hud->worldHud.showAllGroups();
}

void UILevelSelect::OnLevelSelect(engine::Ref<UILevelCard> obj) {
    if (onPressingBack) {
        return;
    }
    // Set before the load, because onLevelLoad is raised inside it and a listener may read the
    // day.
    ckGameController::CuisineInfo().day = currentDaysSelected;
    // When the level does not load, no transition is scheduled and the player stays on the page.
    if (!obj->LoadLevel()) {
        return;
    }
    invoke(&UILevelSelect::TransitPreLevelSelect, buttonDelay);
    uiRoot().hand->Disablehand();
    uiRoot().PlayCommingSoon();

    const auto& cuisine = ckGameController::CuisineInfo();
    // The load has already made the tapped level current. The count of levels played keeps later
    // replays out: level 3 tapped after ten levels played sends no event.
    if (cuisine.currentLevel == powerUpLessonLevel && cuisine.totalLevelPlayed <= powerUpLessonLevel) {
        analytics().setScreenEvent(Screens::Tutorial_level3_Select);
    }
}

// Does not look at onPressingBack as a card tap does, but its transition is the same delayed call,
// so OnBackButton still cancels it.
void UILevelSelect::LoadLevel(int day, int level) {
    ckGameController::CuisineInfo().day = day;
    if (prepareLevel(level)) {
        invoke(&UILevelSelect::TransitPreLevelSelect, guidedLoadDelay);
    }
}

bool UILevelSelect::prepareLevel(int level) {
    // The old level is kept so that a failed load can put it back: with 7 current and 12 failing
    // to load, currentLevel is 7 again and the result is false.
    const int previous = std::exchange(ckGameController::CuisineInfo().currentLevel, level);
    if (!LevelConfigure::LoadLevel(level)) {
        ckGameController::CuisineInfo().currentLevel = previous;
        return false;
    }
    // The star scores are set up before the event, so its listeners run after both the load and
    // this step.
    CkCoinCounter::InitiateStarScores();
    Events::onLevelLoad.raise();
    return true;
}

void UILevelSelect::TransitPreLevelSelect() {
    uiRoot().preLevelSelect->ShowScreen();
    ckCustomerGenerator::cGenerator->checkForUrgentCustomer = false;
}

void UILevelSelect::CuisineStarCollect() {
    const int index = cuisineIndex(ckGameController::CurrentCusine());
    // Cuisines past the regular ones are not looked up in the star lists or backdrops; the text
    // and picture stay as they were.
    if (index >= regularCuisineCount) {
        return;
    }
    cuisineEarnedStars->setText(fmt::format("{}/{}", ckGameController::playerDaya->iCurrentStars.at(index),
                                            ckLevelController::instance->iCusineMaxStars.at(index)));
    levelScreenCurrentBG->sprite = levelScreenBG.at(index);
}

void UILevelSelect::readyAhead() {
    // Goes first, so that the picture made ready is the open cuisine's backdrop and not the one
    // assigned before.
    CuisineStarCollect();
    engine::readyAhead(*root);
}

// The special event cuisine never counts as finished. The unlocking of a card leaves out its flash
// when this is true.
bool UILevelSelect::isCurrentCuisineFinished() {
    return ckGameController::CurrentCusine() != EnumCusine::SpecialEventCuisine &&
           ckGameController::iMaxLevelPlayed() == levelCount();
}

void UILevelSelect::ShowPowerUpSelectionTut() {
    if (!ckGameController::isExistingUser) {
        invoke(&UILevelSelect::offerPowerUpSelectionTutorial, powerUpTutorialDelay);
    }
}

// The cuisine and the finished flag are tested when the delay ends, not when it starts, since
// either can change within that second.
void UILevelSelect::offerPowerUpSelectionTutorial() {
    if (ckGameController::CurrentCusine() == EnumCusine::Northen &&
        !ckGameController::CuisineInfo().isPowerupSelectionTutorialFinished) {
        uiRoot().uiCustomTutorial->ShowPowerUpSelectionTut();
        DataLoaderController::instance().Save();
    }
}

void UILevelSelect::ShowHoliEventButton() {
    const UIRoot& ui = uiRoot();
    if (ui.holiLevelSelect->isHoliButtonActive) {
        ui.holiEventButton->setActive(true);
    } else {
        // Switched off explicitly, as the button may still be on from a time when the festival was
        // active.
        HideHoliEventButton();
    }
}

void UILevelSelect::HideHoliEventButton() {
    uiRoot().holiEventButton->setActive(false);
    uiRoot().holiHungamaVfx->setActive(false);
}

void UILevelSelect::OpenBallon() {
    uiRoot().OpenBallonPannel();
}

// Switches only BG; root stays active, so the screen still counts as showing behind the balloon's
// panel.
void UILevelSelect::HideParent() {
    BG->setActive(false);
}

void UILevelSelect::ShowParent() {
    BG->setActive(true);
}

}  // namespace zestora
