/*
 * Shows a customer's order at the table and moves the skeleton through its moods.
 * CustomerAnimation reads the patience bar and starts the sad and angry reactions, each guarded by
 * a flag, while eating and drinking hold both off. From there the animations chain themselves:
 * CustomerSkeleton_state_Start notes what began, and CustomerSkeleton_state_Complete picks what
 * follows, such as a looping sad pose or the next angry variation. After eating or drinking,
 * resumeMood chooses by the patience left, not by the animation that was interrupted.
 */
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "core/kitchen_scene/coastal_addons.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"

#include <array>

namespace zestora {

namespace {

/// Draws among the first `count` variations; empty when the draw falls past the last.
template <class... Names>
std::string drawVariation(int count, const Names&... names) {
    const std::array variations{names...};
    // A count above the number of names leaves some draws without one: with two names, a drawn 2
    // gives the empty string, which SetAnimation ignores, so the running animation stays.
    const auto drawn = static_cast<std::size_t>(engine::randomInt(0, count));
    return drawn < variations.size() ? variations.at(drawn) : std::string();
}

}  // namespace

TableObject& ckCustomer::tableObject() const {
    return cSeat->location->tableObject;
}

void ckCustomer::SetTableObject(const engine::Sprite& picture, bool isDrink, int drinkId) {
    if (!picture) {
        // Cleared before the chutney test below, which reads foodObject and so comes out false for
        // a guest without food.
        foodObject = nullptr;
        itemsHolding = nullptr;
    }
    isCustomerAskingForDrink = isDrink;
    drinkID = drinkId;
    tableObject().layOut(picture, isDrink, drinkId);

    const bool withChutney = foodObject && isOrderHasAddOn;
    tableObject().markChutney(withChutney && !isComboItemHolding, withChutney && isComboItemHolding);
}

engine::Sprite ckCustomer::getItemSprite() const {
    const bool withSide = costal_AddOn != CoastalSide::None;
    // The combo flag decides first, and comboItemHolding must be set by then. For a single dish,
    // the dependent picture wins over a side.
    if (isComboItemHolding) {
        return withSide ? comboItemHolding->comboTextureWithAdOns : comboItemHolding->comboTexture;
    }
    if (!itemsHolding) {
        return {};
    }
    if (itemsHolding->dependentItemID != ckItem::noDependent) {
        return itemsHolding->dependentTexture;
    }
    return withSide ? ckCoastalAdons::instance->getCostalAdonTexture(itemsHolding->itemId, costal_AddOn)
                    : itemsHolding->getCookedTexture();
}

void ckCustomer::DeactivateTableObject() {
    tableObject().Hide();
}

void ckCustomer::DeactivateDrinkObject() {
    if (cSeat->tCustomer) {
        tableObject().drinkObject->setActive(false);
    }
}

void ckCustomer::DisableUI() {
    DeactivateTableObject();
    cWaitingBar->object().parent()->setActive(false);
}

void ckCustomer::SetAnimation(const std::string& name, bool looping) {
    if (!name.empty()) {
        customerSkeleton->setAnimation(name, looping);
    }
}

void ckCustomer::ThinkForOrder() {
    play(customerAudioClips.orderClip);
    SetAnimation(animations.orderAnimation, false);
}

void ckCustomer::CustomerAnimation() {
    if (customerState == CustomerState::Eating || customerState == CustomerState::Drinking) {
        return;
    }
    // Both thresholds are exclusive, so a rounded share equal to sadShare starts neither reaction.
    // Each flag goes up before its reaction plays, so later calls in the same band do nothing.
    const float share = engine::roundToDecimals(cWaitingBar->normalizedValue(), 2);
    if (share > sadShare && share < happyShare && !canPlaySad) {
        canPlaySad = true;
        PlaySad();
    } else if (share > 0 && share < sadShare && !canPlayAngry) {
        canPlayAngry = true;
        PlayAngry();
    }
}

void ckCustomer::PlaySad() {
    play(customerAudioClips.sadClip);
    SetAnimation(animations.sadAnimation, false);
}

void ckCustomer::PlayAngry() {
    customerVFX.angryEffect->setActive(true);
    customerVFX.angryEffect->get<engine::Particles>().play();
    play(customerAudioClips.angryClip);
    SetAnimation(animations.angryAnimation, false);
    // One angry guest is enough: noAngryCustomers() answers false as long as this is set.
    ckCustomerGenerator::cGenerator->customerGoneAngry = true;
}

void ckCustomer::PlayHappyAnimation() {
    SetAnimation(animations.happyAnimation, false);
}

void ckCustomer::playEating() {
    SetAnimation(drawVariation(animations.eatAltCount, animations.eatAnimation, animations.eatAnimationAlt), false);
}

void ckCustomer::fadeAway(float seconds) {
    engine::tween(*this, 1.0f, 0.0f, seconds, [this](float alpha) { customerSkeleton->color.a = alpha; });
}

void ckCustomer::CustomerSkeleton_state_Start(const std::string& name) {
    animationReference = name;
}

void ckCustomer::CustomerSkeleton_state_Complete(const std::string& name) {
    const CustomerAnimations& names = animations;
    // Completing the animation last started raises the count; any other name sets it back to 1.
    // The idle swaps below wait for a count above 1.
    loopCount = name == animationReference ? loopCount + 1 : 1;
    if (name == names.sadAnimation) {
        SetAnimation(names.sadAnimationAlt, true);
    } else if (name == names.angryAnimation) {
        playNextAngryAnimation();
    } else if (name == names.drinkAnimation || name == names.eatAnimation || name == names.eatAnimationAlt) {
        resumeMood();
    } else if (loopCount > 1 && name == names.idleAnimation && !names.idleAnimationAlt.empty()) {
        SetAnimation(drawVariation(names.idleAltCount, names.idleAnimationAlt, names.idleAnimationAlt1), true);
    } else if (loopCount > 1 && (name == names.idleAnimationAlt || name == names.idleAnimationAlt1)) {
        SetAnimation(names.idleAnimation, true);
    }
}

/// The variation becomes the angry animation, so that its end draws the next.
void ckCustomer::playNextAngryAnimation() {
    // A reference, since the drawn name must reach the member: CustomerSkeleton_state_Complete
    // compares against it.
    CustomerAnimations& names = animations;
    names.angryAnimation = drawVariation(names.angryAltCount, names.angryAnimationAlt, names.angryAnimationAlt1,
                                         names.angryAnimationAlt2, names.angryAnimationAlt3);
    SetAnimation(names.angryAnimation, false);
}

void ckCustomer::resumeMood() {
    const float wait = cutomerValues.customerWaitTime;
    // The lower limit has to be tested first: with an angry limit of 6 and a sad limit of 15, a
    // wait of 4 meets both tests and must come out angry.
    if (wait <= customerAngryTime) {
        SetAnimation(animations.angryAnimationAlt, true);
    } else if (wait <= customerSadTime) {
        SetAnimation(animations.sadAnimationAlt, true);
    } else {
        customerState = CustomerState::Idle;
        SetAnimation(animations.idleAnimation, true);
    }
}

}  // namespace zestora
