/*
 * Decides which hand a tap on the dustbin empties and what that costs. Each hand's load becomes a
 * rank and a penalty, the ranks are compared, and the chosen plate is cleared and booked in the
 * coin score and the reports. The comparison uses the order of the TrashPriority values, so moving
 * one changes what is thrown away.
 */
#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/ports/hud.h"
#include "core/ports/reports.h"
#include "core/ports/screens.h"
#include "core/records/steps.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

using Rank = ckContainer::TrashPriority;

constexpr int plainDrinkWaste = 1;

int wasteOf(int rawId) {
    // The cost follows the ingredient's upgrade level. It is negated by the callers to make a
    // penalty.
    return stepAt(ckLevelController::getLevelUpgrade(rawId), ckContainer::GetItemUpgradeLevelByID(rawId)).wastageCost;
}

int wasteOf(const ckDrink& drink) {
    if (!play::isIn(EnumCusine::Coastal)) {
        return plainDrinkWaste;
    }
    // A coastal drink is priced by its ingredient; each pid other than prawnSoup is charged as
    // crab.
    return wasteOf(drink.pid == ckDrink::prawnSoup ? DataConst::CoastalRaw::Prawn : DataConst::CoastalRaw::Crab);
}

}  // namespace

void ckContainer::EvaluateTrashItemSelection() {
    const TrashRecord left = getItemTrashID(leftHandPlate);
    const TrashRecord right = getItemTrashID(rightHandPlate);
    // None is the highest rank, so an empty left hand is never chosen over a loaded right one:
    // against Raw, 11 <= 1 is false. Two equal ranks below CookedFood cost the left hand its load.
    if (left.rank == Rank::None && right.rank == Rank::None) {
        return;
    }
    // An ordered dish or combo in the left hand stays for as long as the right hand holds anything.
    if (right.rank == Rank::None || (left.rank <= right.rank && left.rank < Rank::CookedFood)) {
        ProcessTrashAction(*leftHandPlate, left.penalty);
    } else {
        ProcessTrashAction(*rightHandPlate, right.penalty);
    }
}

ckContainer::TrashRecord ckContainer::getItemTrashID(const Hand& hand) {
    // Leftovers under a free plate must not be rated or charged.
    if (!hand->isActiveSelf()) {
        return {};
    }
    if (const auto combo = hand->findInChildren<ckComboFoodItem>()) {
        // A combo costs both ingredients: wastes of 3 and 5 give a penalty of -8.
        const auto& halves = combo->comboItem->combo;
        return {CheckifComboFoodisInOrder(*combo),
                -wasteOf(halves.at(0)->rawItemId) - wasteOf(halves.at(1)->rawItemId)};
    }
    if (const auto drink = hand->findInChildren<ckDrink>()) {
        // A special drink is free to throw away and ranks as not ordered, without asking the
        // customers.
        return drink->isSpecialDrink ? TrashRecord{Rank::Drinks, 0}
                                     : TrashRecord{CheckifDrinkisInOrder(*drink), -wasteOf(*drink)};
    }
    if (const Dish dish = getHandItem(hand)) {
        return {GetTrashPriorityForItem(*dish), -wasteOf(dish->foodItem->rawItemId)};
    }
    return {};
}

Rank ckContainer::GetTrashPriorityForItem(const ckFoodItem& food) {
    // The rank follows the look of the dish, not its currentFoodState. Any look without a case of
    // its own counts as raw.
    switch (food.pTextureState) {
    case FoodLook::BURN: return Rank::Burnt;
    case FoodLook::CHOPPED: return Rank::Chopped;
    case FoodLook::KESSA: return Rank::Kessa;
    case FoodLook::COOKED:
        // Tested before the orders, so a power-up keeps its low rank even when a customer wants
        // that dish.
        if (checkifFoodisaPowerUp(food)) {
            return Rank::PowerUp;
        }
        return CheckifFoodisInOrder(food) ? Rank::CookedFood : Rank::CookedFoodNotOrdered;
    default: return Rank::Raw;
    }
}

bool ckContainer::CheckifFoodisInOrder(const ckFoodItem& food) {
    return ckCustomerGenerator::cGenerator->isOrderAvailableForFoodItemID(food.foodItem->itemId);
}

Rank ckContainer::CheckifComboFoodisInOrder(const ckComboFoodItem& Combofood) {
    const bool isOrdered = ckCustomerGenerator::cGenerator->isOrderAvailableForComboID(Combofood.comboItem->comboID);
    return isOrdered ? Rank::ComboFood : Rank::ComboFoodNotOrdered;
}

Rank ckContainer::CheckifDrinkisInOrder(const ckDrink& drinkItem) {
    return ckCustomerGenerator::cGenerator->isOrderAvailableForDrink(drinkItem.pid) ? Rank::DrinksOrdered
                                                                                    : Rank::Drinks;
}

void ckContainer::ProcessTrashAction(engine::Object& plate, int lossofCoins) {
    DestroyHandObjs(plate);
    // The loss is zero or negative, so adding it lowers the score, while the report sums its size:
    // -8 takes 8 coins and adds 8 to trashPenalty.
    CkCoinCounter::IncrementCoinScore(lossofCoins);
    ++ports::reports().ItemTrashCount;
    ports::reports().trashPenalty += std::abs(lossofCoins);
    ports::screens().countTrash(lossofCoins);
    // A free load is still counted above but shows no penalty.
    if (lossofCoins != 0) {
        ports::hud().showTrashPenalty(lossofCoins);
    }
}

}  // namespace zestora
