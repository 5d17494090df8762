/*
 * Turns a reward card over and fills in its prize. open and close switch the skeleton's clip, and
 * the details follow an opening after a short delay. showAmount brings back the icon and label
 * that reset hides.
 */
#include "liveops/reward_card.h"

#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zestora {

ENGINE_COMPONENT(RewardCard);

namespace {

// Clips are chosen by these names, so a changed spelling here needs the same change in the
// skeleton.
constexpr std::string_view openClip = "OpneAnim";
constexpr std::string_view closeClip = "CloseAnim";
constexpr float turnSeconds = 0.15f;

}  // namespace

void RewardCard::describe(formats::Fields<RewardCard>& field) {
    field("rewardName", &RewardCard::rewardName);
    field("rewardPot", &RewardCard::rewardPot);
    field("RewardIcon", &RewardCard::RewardIcon);
    field("vfxpanel", &RewardCard::vfxpanel);
    field("rewardAnim", &RewardCard::rewardAnim);
    field("rewardDetailGO", &RewardCard::rewardDetailGO);
    field("rewardAmountLable", &RewardCard::rewardAmountLable);
    field("RewardText", &RewardCard::RewardText);
}

void RewardCard::reset() {
    close();
    rewardPot->interactable = false;
    RewardIcon->object().setActive(false);
    rewardAmountLable->object().setActive(false);
    vfxpanel->setActive(false);
}

void RewardCard::open() {
    rewardAnim->setAnimation(openClip, false);
    invoke(&RewardCard::showDetails, turnSeconds);
}

void RewardCard::close() {
    // A card closed 0.1 s after opening would otherwise still show its details at 0.15 s, face
    // down.
    cancelInvoke(&RewardCard::showDetails);
    rewardAnim->setAnimation(closeClip, false);
    rewardDetailGO->setActive(false);
}

bool RewardCard::isOpen() const {
    // The clip serves as the state, so this is true as soon as open has run, before the details
    // appear.
    return rewardAnim->animationName() == openClip;
}

void RewardCard::showDetails() {
    rewardDetailGO->setActive(true);
}

void RewardCard::showAmount(int amount, const engine::Sprite& icon, engine::Color labelColor) const {
    RewardText->setText(std::to_string(amount));
    RewardIcon->sprite = icon;
    RewardIcon->object().setActive(true);
    rewardAmountLable->color = labelColor;
    rewardAmountLable->object().setActive(true);
}

}  // namespace zestora
