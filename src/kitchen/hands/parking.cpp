/*
 * Chooses what the chef puts on a warming slot and which hand takes part in an exchange.
 * getCompleteCookedItem notes in itemsList what both hands show, and WarmingCheck later uses up
 * that note to set the chef's isLeftHand, so the two belong in this order.
 */
#include "actors/chef/player_controller.h"
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "core/level/order.h"
#include "engine/anim/animator.h"
#include "kitchen/hands/container.h"
#include "kitchen/hands/player_plate.h"

namespace zestora {

namespace {

using Dish = ckContainer::Dish;

/// A raw family is parked as a copy of the ingredient on its plate.
Dish asIngredient(const Dish& member, ckPlayerPlate& plate) {
    const Dish ingredient = PlayerController::CheckForRawItem(member->foodItem->rawItemId);
    if (!ingredient) {
        return member;
    }
    // Tells the chef which plate the loose copy stands for; the family itself is still on that
    // plate.
    PlayerController::player->ckPlayerPlateRef = plate;
    engine::Object& copy = ingredient->object().clone();
    copy.get<engine::Animator>().setEnabled(false);
    return copy.get<ckFoodItem>();
}

}  // namespace

Dish ckContainer::getCompleteCookedItem(bool isWarmingStationFull) {
    itemsList = {getLeftHandItem(false, true, isWarmingStationFull),
                 getRightHandItem(false, true, isWarmingStationFull)};
    for (const Hand& hand : busyHands()) {
        const Dish dish = itemsList.at(hand == leftHandPlate ? 0 : 1);
        if (!dish || dish->isBurnt()) {
            continue;
        }
        // On a full station a raw dish is returned as it is, without an ingredient copy.
        const bool isRaw = !dish->isCooked() && dish->pTextureState == FoodLook::RAW;
        return isRaw && !isWarmingStationFull ? asIngredient(dish, hand->get<ckPlayerPlate>()) : dish;
    }
    return {};
}

Dish ckContainer::getCompleteCookedItem_IndoChina() const {
    return findDish([](const ckFoodItem& dish) {
        // A non-negative indoChinaDrinkId marks a dish that counts as a drink, which is not taken
        // here.
        return dish.isCooked() && dish.nextPID == ckFoodItem::finished && dish.indoChinaDrinkId < 0;
    });
}

void ckContainer::WarmingCheck() {
    // Emptying the list keeps a later call from judging by an old tap.
    const Dishes seen = std::exchange(itemsList, {});
    bool& isLeftHand = PlayerController::player->isLeftHand;
    if (!isWhole(seen)) {
        isLeftHand = seen.empty() || !seen.at(1);
        return;
    }
    const int left = WarmingStationPriorityCheck(seen.at(0));
    const int right = WarmingStationPriorityCheck(seen.at(1));
    // If the left dish is wanted at place 0 and the right at place 2, the flag becomes false: the
    // right one is exchanged and the more urgent one stays. On a tie the flag keeps its value.
    if (left != right) {
        isLeftHand = right < left;
    }
}

int ckContainer::WarmingStationPriorityCheck(const Dish& item) {
    int place = 0;
    for (const auto& customer : ckCustomerGenerator::cGenerator->sortedCustPatienceWise) {
        if (customer && customer->object().isActiveSelf() && customer->wantsDishOrHalf(item->foodItem->itemId)) {
            return place;
        }
        // Absent and inactive customers use up a place too.
        ++place;
    }
    return -1;
}

}  // namespace zestora
