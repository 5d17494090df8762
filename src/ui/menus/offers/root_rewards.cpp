/*
 * Ties the rewards UI to its text keys, fills one reward cell and starts the confetti. `describe`
 * pairs keys with the panels, animators and texts that the other methods work on, and `expose`
 * pairs names with the methods that open, answer and close the popups. `playConfetti` is a shared
 * step: `OpenSpecialOffer` calls it once its panel is active, and `CloseSpecialOffer` switches the
 * same two confetti objects off.
 */
#include "ui/framework/root_rewards.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"

namespace zestora {

void RewardDataContent::describe(formats::Fields<RewardDataContent>& field) {
    field("rewardIcon", &RewardDataContent::rewardIcon);
    field("rewardValueLabel", &RewardDataContent::rewardValueLabel);
    field("parent", &RewardDataContent::parent);
}

// Fills the cell before activating `parent`, so a hidden cell does not appear with its previous
// icon or number. The value is shown bare: 250 becomes "250". All three references must be set
// beforehand.
void RewardDataContent::SetData(const engine::Sprite& sprite, int value) {
    rewardIcon->sprite = sprite;
    rewardValueLabel->setText(std::to_string(value));
    parent->setActive(true);
}

// The key strings are separate from the C++ names, so renaming a member leaves its key as it was.
// The odd spellings are part of the keys.
void UIRootRewards::describe(formats::Fields<UIRootRewards>& field) {
    field("refranceImage", &UIRootRewards::refranceImage);
    field("refranceImageDC", &UIRootRewards::refranceImageDC);
    field("congratsRewardContent", &UIRootRewards::congratsRewardContent);
    field("AnimationPrefeb", &UIRootRewards::AnimationPrefeb);
    field("giftBoxParticle", &UIRootRewards::giftBoxParticle);
    field("supplyiconRoot", &UIRootRewards::supplyiconRoot);
    field("suplyTextFeedback", &UIRootRewards::suplyTextFeedback);
    field("supplyTextHeading", &UIRootRewards::supplyTextHeading);
    field("backEffectRoot", &UIRootRewards::backEffectRoot);
    field("giftBoxSkeletonAnimation", &UIRootRewards::giftBoxSkeletonAnimation);
    field("SpecialGiftButton", &UIRootRewards::SpecialGiftButton);

    field("ballonrewardContent", &UIRootRewards::ballonrewardContent);
    field("ballonPannel", &UIRootRewards::ballonPannel);
    field("ballonAnim", &UIRootRewards::ballonAnim);
    field("confetti_1", &UIRootRewards::confetti_1);
    field("confetti_2", &UIRootRewards::confetti_2);

    field("specialOfferPannel", &UIRootRewards::specialOfferPannel);
    field("specialOfferAnim", &UIRootRewards::specialOfferAnim);
    field("rewardValueText", &UIRootRewards::rewardValueText);
    field("stopwatchImage", &UIRootRewards::stopwatchImage);
    field("stopwatcText", &UIRootRewards::stopwatcText);
    field("timerObj", &UIRootRewards::timerObj);
    field("labelData", &UIRootRewards::labelData);
    field("center", &UIRootRewards::center);

    field("continuePopup", &UIRootRewards::continuePopup);
    field("continueTime", &UIRootRewards::continueTime);
    field("continueGem", &UIRootRewards::continueGem);
    field("contintueAnim", &UIRootRewards::contintueAnim);
}

// A caller that knows an operation by name has to use exactly these strings, whatever the C++
// method is called.
void UIRootRewards::expose(engine::Operations<UIRootRewards>& operation) {
    operation("OpenCongragulationPannel", &UIRootRewards::OpenCongragulationPannel);
    operation("ShowSpecialRewardPopup", &UIRootRewards::ShowSpecialRewardPopup);
    operation("OpenBallonPannel", &UIRootRewards::OpenBallonPannel);
    operation("OnWatchAdBallon", &UIRootRewards::OnWatchAdBallon);
    operation("LoseBallon", &UIRootRewards::LoseBallon);
    operation("CloseBallon", &UIRootRewards::CloseBallon);
    operation("OpenSpecialOffer", &UIRootRewards::OpenSpecialOffer);
    operation("OnWatchSpecialOffer", &UIRootRewards::OnWatchSpecialOffer);
    operation("CloseSpecialOffer", &UIRootRewards::CloseSpecialOffer);
    operation("OpenContinuePopup", &UIRootRewards::OpenContinuePopup);
    operation("ContinueWithGem", &UIRootRewards::ContinueWithGem);
    operation("WatchAdToContinue", &UIRootRewards::WatchAdToContinue);
    operation("CloseContinuePopup", &UIRootRewards::CloseContinuePopup);
}

void UIRootRewards::playConfetti() {
    for (const auto& confetti : {confetti_1, confetti_2}) {
        // Off and on again, so that both confetti go through a new activation even when an earlier
        // run left them active.
        confetti->object().setActive(false);
        confetti->object().setActive(true);
        confetti->setAnimation("animation", false);
    }
    // Outside the loop, so that two confetti give one sound.
    uiRoot().playSound(uiRoot().uiAudio.confettiOpen);
}

}  // namespace zestora
