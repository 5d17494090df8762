/*
 * Shows a won gift in a box and pays it out. A caller fills finalRewardSet and opens the box;
 * OpenCongragulationPannel() copies the set into giftReward, a tap starts revealGift(), and
 * endReveal() pays and closes. resetCallBack lets the caller continue after that. Payment comes at
 * the very end of the reveal, so giftReward has to stay untouched until then.
 */
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/daily_reward_manager.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/power_up_stock.h"

namespace zestora {
namespace {

/// Positions in a row of reward slots.
enum Slot { Coins, Gems, Supplies, PowerUp };

// The stages of a reveal, in seconds.
constexpr float shaking = 0.5f;
constexpr float bursting = 0.7f;
constexpr float rewardsRising = 0.75f;
constexpr float rewardsOnShow = 2.5f;
constexpr float rewardsFlying = 1.5f;

// Hides the slot first, so one left over from an earlier gift does not reappear when its value is
// now zero or its picture is missing. flyGiftToHud() relies on this visibility.
void fillSlot(RewardDataContent& slot, const engine::Sprite& picture, int value) {
    slot.parent->setActive(false);
    if (value > 0 && picture) {
        slot.SetData(picture, value);
    }
}

void restart(engine::Skeleton& skeleton, std::string_view animation, bool loop) {
    skeleton.clear();
    skeleton.setAnimation(animation, loop);
}

}  // namespace

// Replaces the four amounts but keeps the power-up type already chosen.
void UIRootRewards::SetFinalIndivdualData(int coin, int gem, int supply, int powerup) {
    finalRewardSet = {coin, gem, supply, powerup, finalRewardSet.powerUpType};
}

// Puts the value in one place and zero in the others: a gem reward of 5 becomes 0 coins, 5 gems, 0
// supplies and 0 power-ups.
void UIRootRewards::SetFinalIndivdualData(RewardType rewardType, int value) {
    const auto valueOf = [&](RewardType kind) { return kind == rewardType ? value : 0; };
    SetFinalIndivdualData(valueOf(RewardType::CoinReward), valueOf(RewardType::GemReward),
                          valueOf(RewardType::SupplyReward), valueOf(RewardType::PowerupReward));
}

void UIRootRewards::ResetFinalReward() {
    SetFinalIndivdualData(0, 0, 0, 0);
}

// The pictures in refranceImageDC run coins, supplies, gems, while the slots run coins, gems,
// supplies. The indices 1 and 2 therefore cross over on purpose.
void UIRootRewards::SetRewarData(const RewardSet& set, RewardSlots& slots, bool isDC) const {
    fillSlot(slots.at(Coins), isDC ? refranceImageDC.at(0) : refranceImage.CoinImg, set.coinValue);
    fillSlot(slots.at(Supplies), isDC ? refranceImageDC.at(1) : refranceImage.SupplyImg, set.supplyValue);
    fillSlot(slots.at(Gems), isDC ? refranceImageDC.at(2) : refranceImage.GemImg, set.gemValue);
    fillSlot(slots.at(PowerUp), refranceImage.of(set.powerUpType), set.powerUpValue);
}

void UIRootRewards::OpenCongragulationPannel(bool isDC) {
    // There is one box, so a gift that is still in it is paid before the next takes its place.
    if (AnimationPrefeb->isActiveSelf()) {
        // The old routine is stopped before its gift is paid, or it would later reach endReveal()
        // by itself and close the new box.
        revealing.stop();
        endReveal();
    }
    // A copy, so finalRewardSet may change while the box is open without altering what is paid.
    giftReward = finalRewardSet;
    SetRewarData(giftReward, congratsRewardContent, isDC);

    ckGameController::DoBlur(true);
    AnimationPrefeb->setActive(true);
    restart(*giftBoxSkeletonAnimation, "GiftBox", true);
    supplyTextHeading->setActive(true);
    suplyTextFeedback->setActive(true);
    backEffectRoot->setActive(true);
    uiRoot().dailyRewardManager->HUDButtonInteractable(false);
    uiRoot().playSound(uiRoot().uiAudio.uiRewardShow);
}

void UIRootRewards::ShowSpecialRewardPopup() {
    // A second tap would start a second reveal; endReveal() enables the button again.
    SpecialGiftButton->interactable = false;
    giftBoxSkeletonAnimation->setAnimation("Tap", false);
    suplyTextFeedback->setActive(false);
    revealing = startRoutine(revealGift());
}

// The stages add up to 5.95 s: 0.5 shaking, 0.7 bursting, 0.75 rising, 2.5 on show and 1.5 in
// flight. The currencies change only after the flight.
engine::Routine UIRootRewards::revealGift() {
    supplyTextHeading->setActive(false);
    co_await engine::seconds(shaking);

    backEffectRoot->setActive(false);
    giftBoxParticle->setActive(true);
    uiRoot().playSound(uiRoot().uiAudio.giftboxOpen);
    co_await engine::seconds(bursting);

    supplyiconRoot->setActive(true);
    co_await engine::seconds(rewardsRising);

    restart(*giftBoxSkeletonAnimation, "Out", false);
    giftBoxParticle->setActive(false);
    co_await engine::seconds(rewardsOnShow);

    flyGiftToHud();
    co_await engine::seconds(rewardsFlying);
    endReveal();
}

void UIRootRewards::flyGiftToHud() {
    const auto fly = [this](Slot index, const char* effect, engine::Vec3 target) {
        const RewardDataContent& slot = congratsRewardContent.at(index);
        // Slots that were left hidden send nothing to the bar.
        if (slot.parent->isActiveSelf()) {
            uiRoot().PlayRewardCollectedEffect(effect, slot.rewardIcon->object().position(), target);
        }
    };
    const WorldMapHud& hud = uiRoot().hud->worldHud;
    fly(Coins, "Coin_ToHUD", hud.coinRef->position());
    fly(Gems, "diamond", hud.gemImage->position());
    fly(Supplies, "supply", hud.supplyImage->position());
    fly(PowerUp, "Powerup_ToHUD", hud.powerUpCollectRef->position());
}

// Reached at the end of a reveal or when a new gift pushes the old one out. Emptying giftReward as
// it is read means that the same gift cannot be paid twice.
void UIRootRewards::endReveal() {
    const RewardSet gift = std::exchange(giftReward, {});
    UpdatePowerUp(gift.powerUpType, gift.powerUpValue);
    UpdateCurrency(gift);

    AnimationPrefeb->setActive(false);
    giftBoxParticle->setActive(false);
    supplyiconRoot->setActive(false);
    SpecialGiftButton->interactable = true;
    uiRoot().dailyRewardManager->HUDButtonInteractable(true);
    // Taken out before it is called, so it runs for one gift only and may itself store a new one.
    if (const auto callBack = std::exchange(resetCallBack, {})) {
        callBack();
    }
    // Comes after the payment and the callback, so that the save includes both.
    DataLoaderController::instance().Save();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

// Each currency is updated by a call of its own, and amounts of zero or less are passed over: 100
// coins and 2 supplies make two calls.
void UIRootRewards::UpdateCurrency(const RewardSet& set) {
    if (set.coinValue > 0) {
        ckGameController::UpdateCurrencyAndUI(set.coinValue, 0, 0);
    }
    if (set.gemValue > 0) {
        ckGameController::UpdateCurrencyAndUI(0, set.gemValue, 0);
    }
    if (set.supplyValue > 0) {
        ckGameController::UpdateCurrencyAndUI(0, 0, set.supplyValue);
    }
}

void UIRootRewards::UpdatePowerUp(PowerUpType type, int value) {
    if (value > 0) {
        powerUpStock::add(type, value);
    }
}

}  // namespace zestora
