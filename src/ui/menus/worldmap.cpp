/*
 * Runs the map on which the player picks a cuisine. `Show` and `ShowRoot` both go through
 * `prepareCards`, which refreshes the cards and may begin the first visit's guidance or an unlock
 * sequence; `Hide` and `HideRoot` both end in `rest`, which stops the routines and restores the
 * neutral state. A tapped card opens after a delay behind the loading bar, while the special event
 * opens at once.
 */
#include "ui/menus/worldmap.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/live_ops.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "liveops/holi_level.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/coming_soon.h"
#include "ui/menus/links.h"
#include "ui/menus/settings_panel.h"

namespace zestora {

namespace {

bool isFestivalOn() {
    return uiRoot().holiLevelSelect->isHoliButtonActive;
}

}  // namespace

ENGINE_COMPONENT(UIWorldmap);

void UIWorldmap::describe(formats::Fields<UIWorldmap>& field) {
    field.base<CuisineCardScreen>();
    field("settingsButton", &UIWorldmap::settingsButton);
    field("moreFromVarnok", &UIWorldmap::moreFromVarnok);
}

void UIWorldmap::expose(engine::Operations<UIWorldmap>& operation) {
    operation.base<UIBaseProperty>();
    operation("ContinueFlow", &UIWorldmap::ContinueFlow);
    operation("OnCardSelectPlay", &UIWorldmap::OnCardSelectPlay);
    operation("OnSettingsButton", &UIWorldmap::OnSettingsButton);
    operation("OnHideSettings", &UIWorldmap::OnHideSettings);
    operation("MoreFromVarnok", &UIWorldmap::MoreFromVarnok);
    operation("IncreaseTutFocus", &UIWorldmap::IncreaseTutFocus);
}

void UIWorldmap::Show() {
    UIBaseProperty::Show();
    prepareCards();
    showFestivalButton(false);
}

void UIWorldmap::ShowRoot() {
    UIBaseProperty::ShowRoot();
    prepareCards();
    ports::dailyTasks().showDailyButton();
    // Passing true lets the festival button play its idle animation on this path; `Show` passes
    // false.
    showFestivalButton(true);
}

void UIWorldmap::Hide() {
    UIBaseProperty::Hide();
    rest();
}

void UIWorldmap::HideRoot() {
    UIBaseProperty::HideRoot();
    rest();
}

void UIWorldmap::ContinueFlow() {
    ckGameController::playerDaya->isWhatsNewMsgShowd = true;
    Show();
}

void UIWorldmap::OnCardSelectPlay(int cardid) {
    uiPopups().ActiveLoadingBar(true);
    readyToEnter(cardid);
    // The loading bar is raised before this delay, so it is already up when the work of opening
    // begins.
    after(transitionSeconds, [this, cardid] {
        leave();
        openCuisine(cardid);
        if (isFestivalOn()) {
            uiRoot().holiEventButton->setActive(false);
            uiRoot().holiHungamaVfx->setActive(false);
        }
    });
}

void UIWorldmap::OnSpecialEventPlay(int cardid) {
    leave();
    enterCuisine(cardid);
}

void UIWorldmap::OnSettingsButton() {
    uiPopups().settings->Show();
}

void UIWorldmap::OnHideSettings() {
    uiPopups().settings->OnHide();
}

void UIWorldmap::MoreFromVarnok() {
    analytics().setScreenEvent(Screens::More_By_VARNOK);
    platform::services().links.open(addressOf(Link::MakerStorePage));
}

void UIWorldmap::IncreaseTutFocus() {
    constexpr float growth = 1.3f;
    uiRoot().tutorial->IncreaseRectangularSize(growth);
}

void UIWorldmap::ChangeWorldMapCards(bool value) const {
    for (int index = 0; index < regularCuisineCount; ++index) {
        cardAt(index).btn->interactable = value && ckLevelController::isCuisineIntrduced(index);
    }
}

// After the wait both buttons are set, the maker's one for the second time. If the routine is
// stopped during the wait, the settings button stays as it was.
engine::Routine UIWorldmap::EnableSettings(bool isEnable) {
    moreFromVarnok->setActive(isEnable);
    co_await engine::seconds(transitionSeconds);
    showCornerButtons(isEnable);
}

void UIWorldmap::prepareCards() {
    // Otherwise an unlock sequence or a delayed button switch from an earlier show would run on
    // beside the new one.
    stopAllRoutines();
    refreshBanners();
    SetCardDetails();
    SetStarsValue();
    startRoutine(EnableSettings(true));
    if (isFirstVisit()) {
        beginFirstVisit();
        pointAtCard(0);
    }
    // Index 0 reads as nothing pending, so the first card doesn't go through the unlock sequence.
    if (const int index = pendingUnlock()) {
        SetCardDetailsBeforeUnlockAnimation();
        startRoutine(unlockCard(index));
    }
}

// A routine stopped midway skips its remaining steps, so the buttons, the scroll lock and the
// cards are put back by hand here.
void UIWorldmap::rest() {
    stopAllRoutines();
    showCornerButtons(false);
    scrolRect->locked = false;
    ChangeWorldMapCards(true);
    isGuidingPlayertoCard = false;
}

void UIWorldmap::leave() {
    rest();
    // Has to follow `rest`, which makes the cards tappable again; in the opposite order a second
    // card could be tapped while the first one opens.
    ChangeWorldMapCards(false);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIWorldmap::showCornerButtons(bool shown) const {
    settingsButton->setActive(shown);
    moreFromVarnok->setActive(shown);
}

void UIWorldmap::showFestivalButton(bool idling) const {
    if (!isFestivalOn()) {
        return;
    }
    constexpr int firstFestivalLevel = 24;
    const auto& north = ckGameController::playerDaya->CuisinData.at(cuisineIndex(EnumCusine::Northen));
    // Level 24 itself qualifies and 23 does not. A player below it still gets the button, but
    // neither the effect nor the idle animation.
    const bool isInvited = north.currentLevel >= firstFestivalLevel;
    uiRoot().holiEventButton->setActive(true);
    uiRoot().holiHungamaVfx->setActive(isInvited);
    if (idling && isInvited) {
        uiRoot().holiEventButton->get<engine::Animator>().setTrigger("holiButtonIdle");
    }
}

// Counted from the end of the scroll, the lock breaks at 0.7 seconds, the open picture appears at
// 1.7 and the guidance starts at 3.7.
engine::Routine UIWorldmap::unlockCard(int index) {
    constexpr float suspenseSeconds = 0.7f;
    constexpr float lockSeconds = 1;
    constexpr float cheerSeconds = 2;

    co_await scrollToCard(index);
    // Started, not awaited, so it runs beside the suspense. The settings button goes after half a
    // second, before the lock breaks at 0.7; a shorter suspense would change that order.
    startRoutine(EnableSettings(false));
    co_await engine::seconds(suspenseSeconds);
    breakLock(index);
    co_await engine::seconds(lockSeconds);
    showOpenPicture(index);
    cardAt(index).playUnlockGraphics();
    cardAt(index).anim->setEnabled(true);
    co_await engine::seconds(cheerSeconds);
    cardAt(index).unlockGraphics->object().setActive(false);
    startRoutine(EnableSettings(true));
    guideToCard(index);
}

void UIWorldmap::breakLock(int index) const {
    const Cards& locked = cardAt(index);
    // The card's own animator rests while the lock plays its animation; `unlockCard` turns it on
    // again a second later.
    locked.anim->setEnabled(false);
    locked.lockObject->setActive(true);
    locked.lockObject->get<engine::Animator>().setTrigger("Play");
    for (const auto& banners : locked.btn->object().findAllInChildren<UIComingSoon>()) {
        banners->DisableRefObjects();
    }
}

}  // namespace zestora
