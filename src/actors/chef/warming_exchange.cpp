/*
 * Splits a visit to a warming slot into an ordinary placing, which the slot handles, and a swap of
 * one hand's load for the parked item. In a swap the choice of hand travels through the chef's
 * `isLeftHand`: `chooseHand` sets it, `protectItems` may flip it or call the swap off, and
 * `exchange` acts on it, so they must run in that order. The `PlayerController` functions at the
 * end find a raw plate's dish and store hidden copies of drinks and soups.
 */
#include "actors/chef/warming_exchange.h"

#include "actors/chef/player_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/raw_item_plate.h"
#include "kitchen/stations/warming.h"

namespace zestora {

namespace {

bool holdsPreparedDish(const engine::Object& hand) {
    const auto dish = firstDishIn(hand);
    return dish && dish->pTextureState != FoodLook::RAW;
}

bool holdsBurntDish(const engine::Object& hand) {
    const auto dish = firstDishIn(hand);
    return dish && dish->isBurnt();
}

bool holdsPremiumItem(const engine::Object& hand) {
    const auto drink = hand.findInChildren<ckDrink>();
    return drink && drink->isSpecialDrink;
}

engine::Object& hiddenCopyOf(const engine::Object& drink) {
    engine::Object& copy = drink.clone();
    copy.setActive(false);
    return copy;
}

}  // namespace

WarmingExchange::WarmingExchange(PlayerController& chef, ckWarming& slot)
    : chef(chef), hands(*chef.contain), slot(slot) {}

void WarmingExchange::run() {
    if (play::isIn(EnumCusine::IndoChiense)) {
        slot.PlaceItemToStation(hands.getCompleteCookedItem_IndoChina(), false);
        return;
    }
    const auto parked = slot.getItemFromStation();
    const auto offered = hands.getCompleteCookedItem(static_cast<bool>(parked));
    // A swap needs a parked item, two full hands and no combo to make; otherwise the slot deals
    // with whatever was offered.
    if (!parked || !ckContainer::isPlayerHandsFull() || slot.CheckIFCombo()) {
        slot.PlaceItemToStation(offered, false);
        return;
    }
    chooseHand();
    if (protectItems()) {
        exchange(*parked);
    }
}

engine::Object& WarmingExchange::plate(bool left) const {
    return left ? *hands.leftHandPlate : *hands.rightHandPlate;
}

void WarmingExchange::chooseHand() {
    if (CheckBothFood()) {
        hands.WarmingCheck();
    } else if (!CheckOneHandFood()) {
        // Neither hand has a prepared dish: the right load goes if `pickRightHand` is set,
        // otherwise the left.
        chef.isLeftHand = !chef.pickRightHand;
    } else if (ckContainer::WarmingStationPriorityCheck(firstDishIn(plate(chef.isLeftHand))) != -1) {
        // Somebody is waiting for that dish, so the other load goes.
        chef.isLeftHand = !chef.isLeftHand;
    }
}

bool WarmingExchange::CheckBothFood() const {
    return holdsPreparedDish(plate(true)) && holdsPreparedDish(plate(false));
}

// Besides answering, this points `isLeftHand` at the hand with the prepared dish, which
// `chooseHand` then tests for waiting customers.
bool WarmingExchange::CheckOneHandFood() {
    for (const bool left : {false, true}) {
        if (holdsPreparedDish(plate(left))) {
            chef.isLeftHand = left;
            return true;
        }
    }
    return false;
}

// The choice flips once at most. With a premium drink on the left and a burnt dish on the right, a
// choice of left moves to right and is then refused, so nothing changes hands.
bool WarmingExchange::protectItems() {
    if (holdsPremiumItem(plate(chef.isLeftHand))) {
        chef.isLeftHand = !chef.isLeftHand;
    }
    const engine::Object& chosen = plate(chef.isLeftHand);
    return !holdsPremiumItem(chosen) && !holdsBurntDish(chosen);
}

void WarmingExchange::exchange(ckFoodItem& parked) {
    const auto held = chef.isLeftHand ? hands.getLeftHandItem(true, true) : hands.getRightHandItem(true, true);
    if (!held) {
        return;
    }
    // The held load is copied into the slot before `takeBack` clears the hand, and the parked item
    // is destroyed last because `takeBack` still reads it.
    engine::Object& copy = held->object().clone(slot.object());
    copy.setLocalPosition(parked.object().localPosition());
    takeBack(parked, plate(chef.isLeftHand));
    parked.object().destroyNow();
}

void WarmingExchange::takeBack(const ckFoodItem& parked, engine::Object& hand) {
    ckContainer::DestroyHandObjs(hand);
    if (ckContainer::isProxy(parked)) {
        hand.setActive(true);
        ckContainer::restoreFromProxy(parked, hand);
    } else if (parked.pTextureState == FoodLook::RAW && !parked.isCooked()) {
        // An uncooked raw dish is created anew from its food data, while other dishes are cloned
        // onto the plate.
        hands.CreateFoodItem(parked.foodItem);
    } else {
        hand.setActive(true);
        parked.object().clone(hand).setLocalPosition(onPlate);
    }
}

// The first match in plate order wins, and plates that show nothing are skipped.
engine::Ref<ckFoodItem> PlayerController::CheckForRawItem(int id) {
    for (const auto& plate : ckKitchenControllerBase::instance->platesForRowItem) {
        auto shown = plate->get<ckRawItemPlate>().itemContains;
        if (shown && shown->foodItem->rawItemId == id) {
            return shown;
        }
    }
    return {};
}

void PlayerController::SetDrinkOBj(const engine::Object& drink) {
    if (!ckDrinkObj) {
        ckDrinkObj = hiddenCopyOf(drink);
        ckDrinkObj->localScale = returnedGlassScale;
    }
}

void PlayerController::SetPrawnOBj(const engine::Object& drink) {
    if (!ckPrawnSoup) {
        ckPrawnSoup = hiddenCopyOf(drink);
    }
}

void PlayerController::SetCrabOBj(const engine::Object& drink) {
    if (!ckCrabSoup) {
        ckCrabSoup = hiddenCopyOf(drink);
    }
}

}  // namespace zestora
