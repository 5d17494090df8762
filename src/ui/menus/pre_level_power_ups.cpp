/*
 * Runs the three power-up slots of the pre-level screen and keeps at most one of them picked. The
 * offers, the selected one and the activated flag live in ckPowerUpController, while the slots
 * only display them. Purchases with gems and video rewards add one to the stock and go through
 * pick, whose flag spendPickedPowerUp reads when play begins. The festival's coin purchase and the
 * tutorial's gift go through earnFirstOffer instead, which ties the first offer to the level. In
 * the festival kitchen a second screen of the same class takes over the first offer.
 */
#include "actors/power_up_controller.h"
#include "analytics/analytics_manager.h"
#include "core/config/remote_data_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/level/list_operation.h"
#include "economy/insufficient_gems_popup.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/ingame/tutorial/tutorial_controller.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/power_up_stock.h"
#include "ui/menus/pre_level_select.h"

#include <array>

namespace zestora {
namespace {

constexpr int slotCount = 3;
constexpr int festivalCoinPrice = 500;
constexpr int lessonLevel = 3;

ckPowerUpController& powerUps() {
    return *ckPowerUpController::instance;
}

// Counts slots from 0 and needs an offer in that place, which pick and VideoRewardPowerup check
// before they ask.
PowerUpType stockOfOffer(int index) {
    return powerUpStock::typeOf(powerUps().availablePowerUps.at(index)->id);
}

// The first slot has the price for when no video is used, so the names run one behind the index:
// index 1 costs powerup1Cost and index 2 costs powerup2Cost.
int gemPrice(int index) {
    const ckLevelController& prices = *ckLevelController::instance;
    return std::array{prices.powerupForNoVideoCost, prices.powerup1Cost, prices.powerup2Cost}.at(index);
}

bool isVideoReady() {
    return ThirdPartyController::CheckInternetAvailibilty() && ThirdPartyController::Instance()->IsVideoAdLoaded();
}

/// Empty outside the festival kitchen.
engine::Ref<UIPreLevelSelect> festivalScreenInUse() {
    const bool isFestival = ckGameController::CurrentCusine() == EnumCusine::SpecialEventCuisine;
    return isFestival ? uiRoot().holiPreLevelSelect : nullptr;
}

}  // namespace

UIPower& UIPreLevelSelect::slot(int index) {
    return *std::array{&powerBlock, &powerBlock2, &powerBlock3}.at(index);
}

// A null power locks the slot and leaves its earlier contents alone. The first slot also decides
// for the whole panel: without an offer there, the objective is shown in place of the slots.
void UIPreLevelSelect::showOffer(int block, const std::shared_ptr<PowerUpsData>& power, int gemCost) {
    powerUps().isPowerUpActivated = false;
    slot(block).setLocked(!power);
    if (power) {
        slot(block).SetPowerUp(*power, gemCost);
    }
    if (block == 0) {
        EnableObjective(power != nullptr);
        showFirstSlotControls(ckRemoteDataController::instance->isRemotePowerUpOnNoVideoEnabled);
    }
}

void UIPreLevelSelect::showFestivalOffer(const std::shared_ptr<PowerUpsData>& power) {
    if (const auto festival = festivalScreenInUse()) {
        festival->showOffer(0, power, 0);
    }
}

void UIPreLevelSelect::withdrawOffers() {
    powerUps().isPowerUpActivated = false;
    EnableObjective(false);
    if (const auto festival = festivalScreenInUse()) {
        festival->EnableObjective(false);
    }
}

// Changes the festival screen when that kitchen is open, even if it was called on the regular one.
void UIPreLevelSelect::markFirstOfferTaken() {
    powerUps().isPowerUpActivated = true;
    const auto festival = festivalScreenInUse();
    UIPreLevelSelect& screen = festival ? *festival : *this;
    screen.powerBlock.PowerUpLoaded();
    screen.hideFirstSlotControls();
}

void UIPreLevelSelect::showNoVideoGemCost(int gems) {
    textPowerUpOnNoVideoGemCost->setText(std::to_string(gems));
}

void UIPreLevelSelect::hideBuyPowerUpButton() {
    buyPowerUpButton->object().setActive(false);
}

// Gems and video exclude each other: true shows the buy button, false the video button. The coin
// button comes on top of either, but on the festival screen alone.
void UIPreLevelSelect::showFirstSlotControls(bool sellForGems) {
    showNoVideoGemCost(gemPrice(0));
    buyPowerUpButton->object().setActive(sellForGems);
    buyPowerUpButton->interactable = sellForGems;
    videoAdsButton->object().setActive(!sellForGems);
    videoAdsButton->interactable = true;
    spendCoinsButton->setActive(isFestivalScreen);
}

void UIPreLevelSelect::hideFirstSlotControls() {
    hideBuyPowerUpButton();
    videoAdsButton->object().setActive(false);
    spendCoinsButton->setActive(false);
}

// Once the first offer is selected, its controls go away. Otherwise gems replace the video only if
// the remote rule exists, allows it and no video is ready; without a rule the video button stays,
// even offline.
void UIPreLevelSelect::chooseFirstSlotControls() {
    if (powerBlock.objSelected->isActiveSelf()) {
        hideFirstSlotControls();
    } else {
        const auto& rule = powerUps().powerUpRemoteData.remotePowerUpWithVideo;
        showFirstSlotControls(rule && rule->enablePowerUpOnNoVideo && !isVideoReady());
    }
}

/// Only one slot is picked at a time; what was bought for another stays in the stock.
void UIPreLevelSelect::pick(int index) {
    for (int other = 0; other < slotCount; ++other) {
        if (other != index && powerUps().availablePowerUps.at(other) && slot(other).objSelected->isActiveSelf()) {
            slot(other).SetPowerupCard(powerUpStock::count(stockOfOffer(other)));
        }
    }
    slot(index).showPicked();
    // Must follow showPicked, because it looks at whether the first slot is now marked as
    // selected.
    chooseFirstSlotControls();
    // Animation triggers count from 1, so index 0 sends PowerUp1_Select.
    preLevelAnim->setTrigger(fmt::format("PowerUp{}_Select", index + 1));

    powerUps().selectedPower = powerUps().availablePowerUps.at(index);
    powerUps().isPowerUpActivated = true;
    // Together with selectedPower, this tells spendPickedPowerUp to take one from the stock at
    // play. Picking alone takes nothing, so a pick can be changed freely until then.
    isPowerUpUseClick = true;
}

/// The first offer is the player's for this level, even after a look at another screen.
void UIPreLevelSelect::earnFirstOffer() {
    ListOperation::addOnce(ckGameController::CuisineInfo().lvlswithPowerUps, levelNumberShown());
    preLevelAnim->setTrigger("PowerUp1_Select");
    markFirstOfferTaken();
}

// Takes the slot number counted from 1, so 2 picks index 1. PurchasePowerup1 and
// VideoRewardPowerup count from 0 instead.
void UIPreLevelSelect::UseButton(int index) {
    playTap();
    pick(index - 1);
}

// Undoes the pick by refilling the screen: SetLevelStartScreenData clears isPowerUpUseClick, so
// nothing is spent at play. The index counts from 1 and goes into the trigger name as it is.
void UIPreLevelSelect::CloseButton(int index) {
    playTap();
    SetLevelStartScreenData();
    preLevelAnim->setTrigger(fmt::format("PowerUp{}_Deselect", index));
}

void UIPreLevelSelect::PurchasePowerup1(int index) {
    playTap();
    if (ckGameController::playerDaya->_gems < gemPrice(index)) {
        uiPopups().uiinsufficienGems->Show();
        return;
    }
    // The stock grows first, so that the save which follows the payment holds both.
    powerUpStock::add(stockOfOffer(index), 1);
    ckGameController::UseCurrency(0, gemPrice(index), 0);
    pick(index);
}

void UIPreLevelSelect::VideoRewardPowerup(int index) {
    // Without an offer there is nothing to credit. With one, the stock grows even if the screen
    // has gone; only the pick depends on the screen.
    if (!powerUps().availablePowerUps.at(index)) {
        return;
    }
    powerUpStock::add(stockOfOffer(index), 1);
    // The reward comes a moment after the video, by when the player may have left.
    if (root->isActiveSelf()) {
        pick(index);
    }
}

void UIPreLevelSelect::OnPurchasePowerup() {
    playTap();
    if (!hasEnoughCurrencyToUpgrade()) {
        DisplayWarningMessageForCoins();
        return;
    }
    // The coins pay for this level's offer directly: nothing enters the stock, and this path does
    // not set isPowerUpUseClick. The level is noted before the payment, so it is already in the
    // player's data when UseCurrency runs.
    earnFirstOffer();
    ckGameController::UseCurrency(festivalCoinPrice, 0, 0);
}

bool UIPreLevelSelect::hasEnoughCurrencyToUpgrade() {
    return ckGameController::playerDaya->_coins >= festivalCoinPrice;
}

void UIPreLevelSelect::DisplayWarningMessageForCoins() {
    UIPopupInfo& popup = *uiPopups().infopopup;
    const PopUpData& notice = popup.popUpDataList.at(InfoText::NoCoinsForLevel);
    popup.ShowGeneralInfo(InfoText::NoCoinsForLevel, notice.Title, notice.Descriptaion, "GO TO SHOP",
                          uiRoot().hud->object(), "OnCoinButton");
    popup.Show();
}

// Also asks whether the slots are showing, so the answer is right only after
// SetLevelStartScreenData has chosen between slots and objective.
bool UIPreLevelSelect::isPowerUpLessonDue() const {
    const auto& cuisine = ckGameController::CuisineInfo();
    return ckGameController::CurrentCusine() == EnumCusine::Northen && cuisine.currentLevel == lessonLevel &&
           !ListOperation::contains(cuisine.listUiTutorialID, DataConst::powerUpTutorialID) &&
           powerUpObject->isActiveSelf();
}

// Runs after chooseFirstSlotControls, which would otherwise bring back the controls hidden here.
// The free button starts disabled and waits for SetInterractable; if no lesson is due, what an
// earlier one left on is switched off.
void UIPreLevelSelect::CheckForPowerupTutorial() {
    const bool isDue = isPowerUpLessonDue();
    tutRefObject->setActive(isDue);
    freeButtonObj->object().setActive(isDue);
    if (isDue) {
        hideFirstSlotControls();
        freeButtonObj->interactable = false;
        TutorialController::instance->StartUITutorial(DataConst::powerUpTutorialID);
        analytics().setScreenEvent(Screens::Tutorial_Powerup_Select);
    }
}

void UIPreLevelSelect::SetInterractable() {
    freeButtonObj->interactable = true;
}

void UIPreLevelSelect::GiveFreePowerup() {
    playTap();
    // The gift passes through the stock: one goes in here, and the flag set next lets
    // spendPickedPowerUp take one out at play if a power-up is selected.
    powerUpStock::add(stockOfOffer(0), 1);
    isPowerUpUseClick = true;
    earnFirstOffer();
    ListOperation::addOnce(ckGameController::CuisineInfo().listUiTutorialID, DataConst::powerUpTutorialID);
    ckTutorialHandler::onProcessComplete.raise();
    freeButtonObj->object().setActive(false);

    // Points at the play button only on a first run: Northern level 3 with level 2 as the highest
    // one passed.
    if (ckGameController::CurrentCusine() == EnumCusine::Northen && levelNumberShown() == lessonLevel &&
        ckGameController::iMaxLevelSuccessPlayed() == lessonLevel - 1) {
        uiRoot().hand->SetHandObject(playButton->object());
    }
    analytics().setScreenEvent(Screens::Tutorial_Powerup_Activate);
}

}  // namespace zestora
