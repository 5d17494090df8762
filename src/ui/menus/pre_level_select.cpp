/*
 * Shows the start screen of the configured level and handles the ways out of it other than play.
 * Show and ShowRoot share one order: SetLevelStartScreenData fills the screen and clears the pick,
 * the base class makes it visible, and readyControls sets the buttons from the state just filled
 * in. One class serves both the regular and the festival screen, which differ by isFestivalScreen
 * and by their back buttons. Back works through a delayed call, and Hide and HideRoot cancel such
 * calls along with those of a pending start.
 */
#include "ui/menus/pre_level_select.h"

#include "actors/coin_counter.h"
#include "actors/power_up_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/holi_level.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/widgets/button_animate.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/level_objective_view.h"
#include "ui/menus/level_select.h"

namespace zestora {
namespace {

constexpr float backDelay = 0.05f;
constexpr float festivalBackDelay = 0.5f;

// Anything but Menu and End counts as running, so a new game state would count as well unless it
// is added here.
bool isLevelRunning() {
    const GameState state = ckGameController::controller->gameState;
    return state != GameState::Menu && state != GameState::End;
}

}  // namespace

ENGINE_COMPONENT(UIPreLevelSelect);

void UIPreLevelSelect::describe(formats::Fields<UIPreLevelSelect>& field) {
    field.base<UIBaseProperty>();
    field("isFestivalScreen", &UIPreLevelSelect::isFestivalScreen);
    field("powerBlock", &UIPreLevelSelect::powerBlock);
    field("powerBlock2", &UIPreLevelSelect::powerBlock2);
    field("powerBlock3", &UIPreLevelSelect::powerBlock3);
    field("currentBgImage", &UIPreLevelSelect::currentBgImage);
    field("levelNumber", &UIPreLevelSelect::levelNumber);
    field("headerName", &UIPreLevelSelect::headerName);
    field("Stars", &UIPreLevelSelect::Stars);
    field("goldStar", &UIPreLevelSelect::goldStar);
    field("grayStar", &UIPreLevelSelect::grayStar);
    field("powerUpObject", &UIPreLevelSelect::powerUpObject);
    field("levelObjective", &UIPreLevelSelect::levelObjective);
    field("preLevelAnim", &UIPreLevelSelect::preLevelAnim);
    field("playButton", &UIPreLevelSelect::playButton);
    field("supplyIcon", &UIPreLevelSelect::supplyIcon);
    field("backButtonObject", &UIPreLevelSelect::backButtonObject);
    field("shopButtonObject", &UIPreLevelSelect::shopButtonObject);
    field("recommendedNotification", &UIPreLevelSelect::recommendedNotification);
    field("navigations", &UIPreLevelSelect::navigations);
    field("videoAdsButton", &UIPreLevelSelect::videoAdsButton);
    field("buyPowerUpButton", &UIPreLevelSelect::buyPowerUpButton);
    field("textPowerUpOnNoVideoGemCost", &UIPreLevelSelect::textPowerUpOnNoVideoGemCost);
    field("freeButtonObj", &UIPreLevelSelect::freeButtonObj);
    field("spendCoinsButton", &UIPreLevelSelect::spendCoinsButton);
    field("tutRefObject", &UIPreLevelSelect::tutRefObject);
}

void UIPreLevelSelect::expose(engine::Operations<UIPreLevelSelect>& operation) {
    operation.base<UIBaseProperty>();
    operation("ShowScreen", &UIPreLevelSelect::ShowScreen);
    operation("OnBackButton", &UIPreLevelSelect::OnBackButton);
    operation("OnHoliBackButton", &UIPreLevelSelect::OnHoliBackButton);
    operation("OnMarket", &UIPreLevelSelect::OnMarket);
    operation("OnPlayButton", &UIPreLevelSelect::OnPlayButton);
    operation("ShowLevelFailfromPauseQuit", &UIPreLevelSelect::ShowLevelFailfromPauseQuit);
    operation("UseButton", &UIPreLevelSelect::UseButton);
    operation("CloseButton", &UIPreLevelSelect::CloseButton);
    operation("PurchasePowerup1", &UIPreLevelSelect::PurchasePowerup1);
    operation("OnPurchasePowerup", &UIPreLevelSelect::OnPurchasePowerup);
    operation("OnVideoAdRequested", &UIPreLevelSelect::OnVideoAdRequested);
    operation("GiveFreePowerup", &UIPreLevelSelect::GiveFreePowerup);
    operation("SetInterractable", &UIPreLevelSelect::SetInterractable);
    operation("enableWatchAdButton", &UIPreLevelSelect::enableWatchAdButton);
    operation("HideLoadingBar", &UIPreLevelSelect::HideLoadingBar);
}

// The festival screen is built from this class too, so only the regular one plugs itself in as the
// pre-level port.
void UIPreLevelSelect::onCreate() {
    if (!isFestivalScreen) {
        ports::plug<ports::PreLevelPort>(*this);
    }
}

void UIPreLevelSelect::onEnable() {
    // The first level starts without this screen.
    listen(Events::onLevelLoad, &UIPreLevelSelect::forgetLastLevel);
}

// Moves an ended level on to the Menu state and leaves other states as they are. The coins are
// reset in either case.
void UIPreLevelSelect::ShowScreen() {
    Show();
    if (ckGameController::controller->gameState == GameState::End) {
        ckGameController::controller->SetGameState(GameState::Menu);
    }
    CkCoinCounter::resetCoins();
}

void UIPreLevelSelect::Show() {
    showBackdrop();
    uiRoot().hud->SetHUDGemAdsButton();
    // Fills the screen before it becomes visible, and before readyControls, which reads from the
    // slots whether one is selected and whether the panel is on.
    SetLevelStartScreenData();
    UIBaseProperty::Show();
    readyControls();
    uiRoot().hud->worldHud.showAllGroups();
}

void UIPreLevelSelect::ShowRoot() {
    // The screen stays on the stack while its level runs, so it also hears of a popup that closes over the kitchen.
    if (isLevelRunning()) {
        return;
    }
    SetLevelStartScreenData();
    UIBaseProperty::ShowRoot();
    readyControls();
}

// Cancels pending calls without a condition, unlike HideRoot, so a delayed start cannot go off
// once the screen has been left.
void UIPreLevelSelect::Hide() {
    cancelAllInvokes();
    uiRoot().hand->Disablehand();
    UIBaseProperty::Hide();
}

void UIPreLevelSelect::HideRoot() {
    // Once the level is under way, the pending calls are what take it into play.
    if (root->isActiveSelf()) {
        cancelAllInvokes();
    }
    uiRoot().hand->Disablehand();
    UIBaseProperty::HideRoot();
}

void UIPreLevelSelect::showBackdrop() {
    const int index = cuisineIndex(ckGameController::CurrentCusine());
    // Kitchens past the regular ones take no picture from the list, so the image keeps the sprite
    // it had.
    if (index < regularCuisineCount) {
        currentBgImage->sprite = uiRoot().levelSelect->levelScreenBG.at(index);
    }
    uiRoot().canvasBG->setActive(true);
}

// Can be called again at any time to start the choice afresh, as CloseButton does to put a
// power-up back.
void UIPreLevelSelect::SetLevelStartScreenData() {
    const int bestStars = ckGameController::GetLevelData(levelNumberShown()).levelStars;
    // Lesson and free power-up tests read currentLevel from the kitchen's record, so it has to
    // match the level shown before they run.
    ckGameController::CuisineInfo().currentLevel = levelNumberShown();

    headerName->setText(ckGameController::GetCuisineName());
    levelNumber->setText(fmt::format("LEVEL {}", levelNumberShown()));
    levelObjective->fill(LevelConfigure::instance->currentLevel);
    // A best result of 2 turns the images at index 0 and 1 gold and the rest gray.
    for (int i = 0; i < std::ssize(Stars); ++i) {
        Stars.at(i)->sprite = i < bestStars ? goldStar : grayStar;
    }

    // Cleared before the offers are set up again, so a pick made for the earlier contents cannot
    // be spent on the new ones.
    isPowerUpUseClick = false;
    UpdatePowerBlock(bestStars);
    // A reward is active only while a star is left to win: with three star images, a best of 2
    // leaves it on and a best of 3 turns it off.
    uiRoot().resultScreen->isRewardActive = bestStars < std::ssize(Stars);
}

void UIPreLevelSelect::UpdatePowerBlock(int stars) {
    ckPowerUpController::instance->SetPowerUpDetails(stars);
}

// Undoes what OnPlayButton changed on the last start: the shop and play buttons work again and the
// supply animation is hidden. The last two calls must keep their order, since the tutorial hides
// controls that the choice before it may show.
void UIPreLevelSelect::readyControls() {
    forgetLastLevel();
    ButtonState();
    shopButtonObject->interactable = true;
    playButton->interactable = true;
    supplyIcon->object().setActive(false);
    navigations->PopOut();
    chooseFirstSlotControls();
    CheckForPowerupTutorial();
}

// While the tutorial disables the start buttons, the player can neither go back nor open the shop.
// The festival kitchen has no shop button at all.
void UIPreLevelSelect::ButtonState() {
    const bool mayLeave = !uiRoot().tutorial->isDisableStartButtons();
    backButtonObject->setActive(mayLeave);
    shopButtonObject->object().setActive(mayLeave &&
                                         ckGameController::CurrentCusine() != EnumCusine::SpecialEventCuisine);
}

// The slots and the objective take turns: exactly one of the two is switched on.
void UIPreLevelSelect::EnableObjective(bool isPowerup) {
    powerUpObject->setActive(isPowerup);
    levelObjective->object().setActive(!isPowerup);
}

void UIPreLevelSelect::setRecommendedNotificationStatus(bool flag) {
    recommendedNotification->setActive(flag);
}

void UIPreLevelSelect::OnBackButton() {
    playTap();
    // Drops a start that is still waiting after a tap on play, and keeps repeated taps from piling
    // up more than one Hide.
    cancelAllInvokes();
    invoke(&UIPreLevelSelect::Hide, backDelay);
    uiRoot().backGround->setActive(true);
}

void UIPreLevelSelect::OnHoliBackButton() {
    playTap();
    cancelAllInvokes();
    // Play must not begin while the screen animates out for half a second; readyControls turns the
    // button on again at the next showing.
    playButton->interactable = false;
    animatorRoot->get<engine::Animator>().setTrigger("Out");
    invoke(&UIPreLevelSelect::ShowHoliLevelPopup, festivalBackDelay);
    uiRoot().backGround->setActive(true);
}

void UIPreLevelSelect::ShowHoliLevelPopup() {
    uiRoot().holiLevelSelect->Show();
    // Or closing the festival would bring this screen back.
    uiRoot().RemoveNavigation(object());
}

void UIPreLevelSelect::OnMarket() {
    uiRoot().OpenMarket();
    uiRoot().hud->worldHud.showAllGroups();
}

void UIPreLevelSelect::playTap() {
    uiRoot().PlayCommingSoon();
}

// Every level number on this screen comes from here, so LevelConfigure must hold the chosen level
// before Show or ShowRoot is called.
int UIPreLevelSelect::levelNumberShown() {
    return LevelConfigure::instance->currentLevel.levelNumber;
}

}  // namespace zestora
