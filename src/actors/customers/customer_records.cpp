/*
 * Names the fields of a customer's records for the formats layer, and maps a drink order to the
 * dish that is cooked for it. Each describe method passes pairs of name and member pointer to the
 * visitor it is given, so the records hold no reading or writing code of their own. dishOfDrink
 * depends on the current cuisine as well as on the id, because one drink number can stand for
 * different dishes in different kitchens.
 */
#include "actors/customers/customer_records.h"

#include "engine/engine.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

std::optional<int> dishOfDrink(int drinkId) {
    // Soups have fixed dish ids: crab soup gives 2 and prawn soup gives 3. Another Coastal drink
    // falls through to the empty result.
    if (play::isIn(EnumCusine::Coastal) && (drinkId == ckDrink::crabSoup || drinkId == ckDrink::prawnSoup)) {
        return drinkId == ckDrink::crabSoup ? crabSoupId : prawnSoupId;
    }
    // Momo drinks are offsets from the first momo dish, so drink 2 gives firstMomoId + 2. isMomo
    // rejects an offset that lands outside the momo dishes.
    if (play::isIn(EnumCusine::IndoChiense) && isMomo(firstMomoId + drinkId)) {
        return firstMomoId + drinkId;
    }
    // Callers have to test for this empty result before they use the id.
    return std::nullopt;
}

void CustomerVariables::describe(formats::Fields<CustomerVariables>& field) {
    field("customerEatingTime", &CustomerVariables::customerEatingTime);
    field("customerWaitTime", &CustomerVariables::customerWaitTime);
    field("customerOrderTime", &CustomerVariables::customerOrderTime);
}

void CustomerAudioClips::describe(formats::Fields<CustomerAudioClips>& field) {
    field("orderClip", &CustomerAudioClips::orderClip);
    field("exitClip", &CustomerAudioClips::exitClip);
    field("eatingClip", &CustomerAudioClips::eatingClip);
    field("angryClip", &CustomerAudioClips::angryClip);
    field("sadClip", &CustomerAudioClips::sadClip);
    field("drinkClip", &CustomerAudioClips::drinkClip);
    field("payClip", &CustomerAudioClips::payClip);
}

void Effects::describe(formats::Fields<Effects>& field) {
    field("angryEffect", &Effects::angryEffect);
    field("happyEff", &Effects::happyEff);
    field("inEffect", &Effects::inEffect);
    field("outEffect", &Effects::outEffect);
}

void Effects::PlayHappyEffect() const {
    // happyEff must be set, as it is used without a check.
    happyEff->setActive(true);
}

void CustomerAnimations::describe(formats::Fields<CustomerAnimations>& field) {
    field("idleAnimation", &CustomerAnimations::idleAnimation);
    field("idleAnimationAlt", &CustomerAnimations::idleAnimationAlt);
    field("idleAnimationAlt1", &CustomerAnimations::idleAnimationAlt1);
    field("eatAnimation", &CustomerAnimations::eatAnimation);
    field("eatAnimationAlt", &CustomerAnimations::eatAnimationAlt);
    field("drinkAnimation", &CustomerAnimations::drinkAnimation);
    field("happyAnimation", &CustomerAnimations::happyAnimation);
    field("sadAnimation", &CustomerAnimations::sadAnimation);
    field("sadAnimationAlt", &CustomerAnimations::sadAnimationAlt);
    field("angryAnimation", &CustomerAnimations::angryAnimation);
    field("angryAnimationAlt", &CustomerAnimations::angryAnimationAlt);
    field("angryAnimationAlt1", &CustomerAnimations::angryAnimationAlt1);
    field("angryAnimationAlt2", &CustomerAnimations::angryAnimationAlt2);
    field("angryAnimationAlt3", &CustomerAnimations::angryAnimationAlt3);
    field("angryLeaveAnimation", &CustomerAnimations::angryLeaveAnimation);
    field("orderAnimation", &CustomerAnimations::orderAnimation);
    field("idleAltCount", &CustomerAnimations::idleAltCount);
    field("eatAltCount", &CustomerAnimations::eatAltCount);
    field("angryAltCount", &CustomerAnimations::angryAltCount);
}

}  // namespace zestora
