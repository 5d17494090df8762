/*
 * Plays the chest that pays a level's bonus. ShowChestForReward drops the chest in, a delayed call
 * opens it, and the OpenReward routine times the pop-up, the closing, the flight to the HUD and
 * the crediting. Coins and supplies share this path but use different pop-ups and waits.
 */
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/score_counter.h"

namespace zestora {

namespace {

// After the opening delay, a coin bonus is credited 0.6 + 1.5 + 0.5 + 0.5 + 0.4 = 3.5 seconds into
// OpenReward, and a supply bonus after 2.5.
constexpr float openingDelay = 1;
constexpr float lidSeconds = 0.6f;
constexpr float coinsShownSeconds = 1.5f;
constexpr float beat = 0.5f;
constexpr float creditDelay = 0.4f;
constexpr float popUpSeconds = 2;

}  // namespace

void UIResultScreen::ShowChestForReward() {
    chestBoxObject->setActive(true);
    chestGraphics->setAnimation("InAnim", false);
    invoke(&UIResultScreen::TapToOpenReward, openingDelay);
}

void UIResultScreen::TapToOpenReward() {
    chestBoxEff->setActive(true);
    chestGraphics->setAnimation("OpenAnim", false);
    startRoutine(OpenReward());
}

engine::Routine UIResultScreen::OpenReward() {
    uiRoot().playSound(ckAudioController::instance->uiObjectiveComplete);
    co_await engine::seconds(lidSeconds);

    // Both values are copied, so the steps after each wait agree even if currentLevel changes
    // meanwhile.
    const int bonus = LevelConfigure::instance->currentLevel.levelBojectiveBonusAmount;
    const bool isCoins = LevelConfigure::instance->currentLevel.bonusType == BonusType::Coins;
    if (isCoins) {
        coinsRewarded = bonus;
        CoinsRewardAnimation();
        // The sum must include the bonus before PlayFeedbackVFX runs, because that sends pieces
        // only for a sum above zero.
        rCoins += bonus;
    } else {
        supplyRewarded = bonus;
        SupplyRewardAnimation();
        rSupply += bonus;
    }
    co_await engine::seconds(isCoins ? coinsShownSeconds : beat);

    chestBoxObject->setActive(false);
    chestBoxEff->setActive(false);
    co_await engine::seconds(beat);
    if (!isCoins) {
        Re_supply.Activate();
        Re_supply.txquantity->object().get<ScoreCounter>().AddCounter(static_cast<float>(bonus));
    }
    co_await engine::seconds(beat);

    PlayFeedbackVFX();
    co_await engine::seconds(creditDelay);
    ckGameController::UpdateCurrencyAndUI(rCoins, 0, rSupply);
    // The buttons come back after the crediting, so the player cannot use them to leave before it
    // is done.
    ChangeInteractable(true);
}

void UIResultScreen::CoinsRewardAnimation() {
    popUpReward(coinsRewardObject, coinsRewarded, &UIResultScreen::ResetCoinsRewardAnimation);
}

void UIResultScreen::SupplyRewardAnimation() {
    popUpReward(supplyRewardObject, supplyRewarded, &UIResultScreen::ResetSupplyRewardAnimation);
}

void UIResultScreen::ResetCoinsRewardAnimation() {
    coinsRewardObject->setActive(false);
}

void UIResultScreen::ResetSupplyRewardAnimation() {
    supplyRewardObject->setActive(false);
}

void UIResultScreen::popUpReward(const engine::Ref<engine::Object>& popUp, int amount,
                                 void (UIResultScreen::*reset)()) {
    // A missing pop-up skips only the display; the caller still adds the bonus. A pop-up that is
    // set needs a Text among its children.
    if (popUp) {
        popUp->setActive(true);
        popUp->findInChildren<engine::Text>()->setText(std::to_string(amount));
        ingame::trigger(popUp, "Play");
        // The pop-up outlasts the chest: coins appear at 0.6 seconds, the chest goes at 2.1 and
        // the pop-up at 2.6.
        after(popUpSeconds, [this, reset] { (this->*reset)(); });
    }
}

}  // namespace zestora
