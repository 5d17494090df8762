/*
 * Runs the screen on which the player picks a cuisine from a scrolling strip of cards. It fills in
 * stars and locks, can lead the player to one card with a tutorial, and opens the chosen cuisine.
 * Opening goes from openCuisine through enterCuisine, which loads the kitchen and checks for a
 * story, to TransitionToStats, which shows the level selection after a delay. A cardid counts from
 * one, while an index counts from zero, hence the subtractions.
 */
#include "ui/menus/card_screen.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/ingame/tutorial/tutorial_controller.h"
#include "ui/menus/coming_soon.h"
#include "ui/menus/level_select.h"
#include "ui/menus/progressive_story_controller.h"

#include <algorithm>
#include <array>

namespace zestora {

namespace {

/// The tutorial that points at each card, by `cuisineIndex`.
constexpr std::array cardTutorials{11, 12, 14, 15};

}  // namespace

void CuisineCardScreen::Cards::describe(formats::Fields<Cards>& field) {
    field("txStars", &Cards::txStars);
    field("btn", &Cards::btn);
    field("anim", &Cards::anim);
    field("btnImage", &Cards::btnImage);
    field("unlockGraphics", &Cards::unlockGraphics);
    field("StarsRoot", &Cards::StarsRoot);
    field("lockObject", &Cards::lockObject);
}

// Leaves the picture and the lock alone; showOpenPicture changes those for a card that is open.
void CuisineCardScreen::Cards::EnableCard(bool isActive) const {
    btn->interactable = isActive;
    StarsRoot->setActive(isActive);
}

void CuisineCardScreen::Cards::EnableCardBtn(bool /*isactive*/) const {
    btn->interactable = false;
}

void CuisineCardScreen::Cards::playUnlockGraphics() const {
    unlockGraphics->object().setActive(true);
    unlockGraphics->clear();
    unlockGraphics->setAnimation("animation", false);
    uiRoot().playSound(uiRoot().uiAudio.uiCuisineUnlock);
}

void CuisineCardScreen::describe(formats::Fields<CuisineCardScreen>& field) {
    field.base<UIBaseProperty>();
    field("card", &CuisineCardScreen::card);
    field("introducedSprite", &CuisineCardScreen::introducedSprite);
    field("scrolRect", &CuisineCardScreen::scrolRect);
    field("cardButtonAnim", &CuisineCardScreen::cardButtonAnim);
    field("moreLevels", &CuisineCardScreen::moreLevels);
}

// Gives earned stars over the most that can be earned, such as 12/40. Both lists need an entry for
// the index, as at() throws without one.
std::string CuisineCardScreen::starsText(int index) {
    const auto slot = static_cast<std::size_t>(index);
    return fmt::format("{}/{}", ckGameController::playerDaya->iCurrentStars.at(slot),
                       ckLevelController::instance->iCusineMaxStars.at(slot));
}

int CuisineCardScreen::pendingUnlock() {
    return ckLevelController::instance->isNewCuisineUnlocking();
}

// Judged by the first kitchen alone: once Northen has any upgrade entry, the visit no longer
// counts as the first.
bool CuisineCardScreen::isFirstVisit() {
    return ckGameController::playerDaya->CuisinData.at(cuisineIndex(EnumCusine::Northen)).itemsUpgrade.empty();
}

void CuisineCardScreen::SetInteractableCards(bool value) const {
    for (const Cards& each : card) {
        each.btn->interactable = value;
    }
}

void CuisineCardScreen::refreshBanners() const {
    for (const auto& banner : moreLevels) {
        banner->SetCuisineUnlocksInfo(ckGameController::getTotalStars());
    }
}

void CuisineCardScreen::SetStarsValue() const {
    for (int index = 0; index < regularCuisineCount; ++index) {
        cardAt(index).txStars->setText(starsText(index));
    }
}

void CuisineCardScreen::SetCardDetails() const {
    // Goes over the regular cuisines only. A closed card loses its button and stars, but its
    // picture and lock are not put back, so this cannot close a card that has been shown as open.
    for (int index = 0; index < regularCuisineCount; ++index) {
        const bool isOpen = ckLevelController::isCuisineIntrduced(index);
        cardAt(index).EnableCard(isOpen);
        if (isOpen) {
            showOpenPicture(index);
        }
    }
}

void CuisineCardScreen::SetCardDetailsBeforeUnlockAnimation() const {
    SetCardDetails();
    // Has to come second, since SetCardDetails turns on the buttons of open cards, which could
    // then be tapped during the animation.
    SetInteractableCards(false);
}

void CuisineCardScreen::showOpenPicture(int index) const {
    cardAt(index).btnImage->sprite = introducedSprite.at(static_cast<std::size_t>(index));
    cardAt(index).lockObject->setActive(false);
}

void CuisineCardScreen::animate(const std::string& trigger) const {
    animatorRoot->get<engine::Animator>().setTrigger(trigger);
}

void CuisineCardScreen::beginFirstVisit() {
    isGuidingPlayertoCard = true;
    // The strip is returned to its start and held there, so that the player cannot scroll away
    // while being guided.
    scrolRect->setOffset({0, 0});
    scrolRect->locked = true;
    analytics().setScreenEvent(Screens::MainMenu_Tutorial_Started);
}

void CuisineCardScreen::pointAtCard(int index) const {
    // The table has four entries and its numbers are not consecutive: index 2 starts tutorial 14.
    // A further cuisine needs its own entry, or at() throws.
    TutorialController::instance->StartUITutorial(cardTutorials.at(static_cast<std::size_t>(index)),
                                                  cardAt(index).btn->object());
}

engine::Routine CuisineCardScreen::scrollToCard(int index) {
    // Only the last regular card is scrolled to; for others the routine ends without waiting a
    // frame.
    if (index != regularCuisineCount - 1) {
        co_return;
    }
    constexpr float distance = 130;
    constexpr float stride = 3;
    // A wide screen shows the whole strip, which then has nowhere to go.
    const float goal = std::min(distance, scrolRect->maxOffset().x);
    // Moves one stride per frame. From 0 to a goal of 130 it sets 0, 3 and so on up to 129 over 44
    // frames, and the line after the loop lands exactly on 130. A strip already past the goal
    // skips the loop and jumps back to it.
    for (float x = scrolRect->offset().x; x < goal; x += stride) {
        scrolRect->setOffset({x, 0});
        co_await engine::nextFrame();
    }
    scrolRect->setOffset({goal, 0});
}

void CuisineCardScreen::guideToCard(int index) {
    // The daily popup is closed first, or it would stay open over the card that the tutorial
    // points at.
    if (const auto challenges = uiPopups().dailyPopUp; challenges->root->isActiveSelf()) {
        challenges->OnClose();
    }
    isGuidingPlayertoCard = true;
    scrolRect->locked = true;
    SetCardDetails();
    // A cuisine unlocked by stars is introduced only when its kitchen is built.
    showOpenPicture(index);
    // Must follow SetCardDetails, which turns this button off while the cuisine is not yet
    // introduced. The card's stars stay hidden in that case.
    cardAt(index).btn->interactable = true;
    pointAtCard(index);
}

void CuisineCardScreen::readyToEnter(int cardid) {
    uiRoot().progressiveStory->readyCuisineStart(cuisineAt(cardid - 1));
}

void CuisineCardScreen::enterCuisine(int cardid) {
    // The current cuisine is set first because the loading call is not told which kitchen to
    // build.
    ckGameController::SetCurrentCusine(cuisineAt(cardid - 1));
    ckGameController::controller->LoadCusineGeomatry();
    animate("Out");
    uiRoot().progressiveStory->CheckForPStory(PStoryType::CusineStart);
}

void CuisineCardScreen::openCuisine(int cardid) {
    enterCuisine(cardid);
    cardButtonAnim.at(static_cast<std::size_t>(cardid - 1))->setTrigger("tapButton");
    // In Northen, until the play button tutorial is finished, the level selection is not opened
    // from here. Otherwise it is readied at once and shown after transitionSeconds, which leaves
    // time for the screen's way out.
    if (ckGameController::CurrentCusine() != EnumCusine::Northen || uiRoot().tutorial->isPlayButtonTutorialFinished()) {
        uiRoot().levelSelect->readyAhead();
        invoke(&CuisineCardScreen::TransitionToStats, transitionSeconds);
    }
}

void CuisineCardScreen::TransitionToStats() {
    uiRoot().levelSelect->Show();
}

}  // namespace zestora
