/*
 * Matches dishes and combos in the kitchen against what the customers ordered. The searches work
 * on a filtered copy of activeCustomers, and some leave the matched order in fObject, which
 * getComboImage and getComboID read afterwards. MakePriorityList works on the placed marks
 * instead, sharing the dishes out among the customers. Patience order is a snapshot in
 * sortedCustPatienceWise, so SortedPatienceCustomer has to run before the methods that use that
 * list.
 */
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "core/level/food_item.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

namespace {

bool makeCombo(const ckComboItem& combo, const ckFoodItem& one, const ckFoodItem& other) {
    // Sorting each pair makes the order irrelevant: a combo of 4 and 7 matches dishes 7 and 4, as
    // both sides become (4, 7).
    return std::minmax(combo.combo.at(0)->itemId, combo.combo.at(1)->itemId) ==
           std::minmax(one.foodItem->itemId, other.foodItem->itemId);
}

bool isPlainAndFinished(const ckFoodItem& dish) {
    return hasFinishedItsChain(dish) && !dish.hasAddOn && dish.coastal_AddOn == CoastalSide::None;
}

/// A Coastal tawa cooks a whole family at once, so there any dish of the ingredient will do.
bool covers(const ckFoodItem& dish, const ckItem& ordered) {
    if (play::isIn(EnumCusine::Coastal) && ckContainer::contain->isTawaStation) {
        return dish.foodItem->rawItemId == ordered.rawItemId;
    }
    return dish.foodItem->itemId == ordered.itemId;
}

/// Sets the mark of an order's part if the dish is the first to cover it.
bool claim(bool& isPlaced, const ckFoodItem& dish, const ckItem& ordered) {
    if (isPlaced || !covers(dish, ordered)) {
        return false;
    }
    isPlaced = true;
    return true;
}

// Returns true if the customer takes the dish, and has then set a mark. A customer with neither a
// dish nor a combo claims nothing.
bool allocate(const ckFoodItem& dish, ckCustomer& customer) {
    if (const ckItem* ordered = customer.orderedDish()) {
        return claim(customer.singleItemPlaced, dish, *ordered);
    }
    if (const ckComboItem* combo = customer.orderedCombo()) {
        const bool first = claim(customer.comboFirstItemPlaced, dish, *combo->combo.at(0));
        const bool second = claim(customer.comboSecondItemPlaced, dish, *combo->combo.at(1));
        return first || second;
    }
    return false;
}

}  // namespace

ckCustomerGenerator::Customers ckCustomerGenerator::seatedCustomers() const {
    Customers seated = activeCustomers;
    // Removes from the copy only; activeCustomers keeps its inactive entries.
    std::erase_if(seated, [](const auto& customer) { return !customer->object().isActiveSelf(); });
    return seated;
}

engine::Ref<ckCustomer> ckCustomerGenerator::lessonCustomer() const {
    return object().findInChildren<ckCustomer>();
}

void ckCustomerGenerator::SortedPatienceCustomer() {
    sortedCustPatienceWise = activeCustomers;
    SortCustomerPatienceWise(sortedCustPatienceWise);
}

void ckCustomerGenerator::SortCustomerPatienceWise(Customers& list) {
    // The least waiting time left comes first, and equal times keep the order they had.
    std::ranges::stable_sort(list, {}, [](const auto& customer) { return customer->cutomerValues.customerWaitTime; });
}

void ckCustomerGenerator::ResetItemPLaced() {
    for (const auto& customer : sortedCustPatienceWise) {
        customer->clearPlacedMarks();
    }
}

// Hands each dish to the first customer, in activeCustomers order, who can still use it. With one
// dish 5 and two customers who want it, only the first is marked. The list is taken by value
// because it shrinks as dishes are claimed.
void ckCustomerGenerator::MakePriorityList(Dishes dishesOnStations) {
    for (const auto& customer : activeCustomers) {
        customer->clearPlacedMarks();
        Dishes unclaimed;
        for (const auto& dish : dishesOnStations) {
            // The burnt test must come first, since allocate sets a mark as it answers.
            if (dish->isBurnt() || !allocate(*dish, *customer)) {
                unclaimed.push_back(dish);
            }
        }
        dishesOnStations = std::move(unclaimed);
    }
}

// True means that something is burnt: the current dish or one of the candidates.
bool ckCustomerGenerator::isNotBurned(const ckFoodItem& current, const Dishes& candidates) {
    return current.isBurnt() || std::ranges::any_of(candidates, [](const auto& dish) { return dish->isBurnt(); });
}

// On success matchingWithItem is the partner dish and fObject the order. A single burnt candidate
// rules out the whole search.
bool ckCustomerGenerator::isCombinationAvailable(const ckFoodItem& current, const Dishes& candidates) {
    if (isNotBurned(current, candidates) || current.hasAddOn) {
        return false;
    }
    if (play::isLesson()) {
        return isComboAvailableInTutorial(current, candidates);
    }
    // Cleared so that a failed search can't leave an earlier partner behind.
    matchingWithItem = nullptr;
    for (const auto& customer : seatedCustomers()) {
        const ckComboItem* combo = customer->orderedCombo();
        if (combo == nullptr) {
            continue;
        }
        fObject = customer->foodObject;
        for (const auto& candidate : candidates) {
            if (current.coastal_AddOn == CoastalSide::None && isPlainAndFinished(*candidate) &&
                makeCombo(*combo, current, *candidate)) {
                matchingWithItem = candidate;
                return true;
            }
        }
    }
    return false;
}

// Asks the lesson's customer, found among the children rather than in activeCustomers, and doesn't
// require the candidate to be plain and finished.
bool ckCustomerGenerator::isComboAvailableInTutorial(const ckFoodItem& current, const Dishes& candidates) {
    matchingWithItem = nullptr;
    const auto customer = lessonCustomer();
    const ckComboItem* combo = customer ? customer->orderedCombo() : nullptr;
    if (combo == nullptr) {
        return false;
    }
    fObject = customer->foodObject;
    for (const auto& candidate : candidates) {
        if (makeCombo(*combo, current, *candidate)) {
            matchingWithItem = candidate;
            return true;
        }
    }
    return false;
}

// When fObject is set it must hold a combo, since comboItem is used unchecked; without it the
// sprite is empty.
engine::Sprite ckCustomerGenerator::getComboImage() const {
    return fObject ? fObject->comboItem->comboTexture : engine::Sprite();
}

int ckCustomerGenerator::getComboID() const {
    return fObject ? fObject->comboItem->comboID : 0;
}

bool ckCustomerGenerator::isOrderAvailableForComboID(int comboId) {
    for (const auto& customer : seatedCustomers()) {
        if (customer->wantsCombo(comboId)) {
            fObject = customer->foodObject;
            return true;
        }
    }
    return false;
}

bool ckCustomerGenerator::isOrderAvailableForComboID(const Combos& combos) {
    // The search stops at the first hit, so fObject belongs to the first held combo that someone
    // ordered.
    return std::ranges::any_of(
        combos, [this](const auto& held) { return isOrderAvailableForComboID(held->comboItem->comboID); });
}

bool ckCustomerGenerator::isOrderAvailableForFoodItemID(int itemId) {
    if (play::isLesson()) {
        if (const auto customer = lessonCustomer(); customer && customer->wantsDish(itemId)) {
            return true;
        }
    }
    for (const auto& customer : seatedCustomers()) {
        // Halves of combos count here, and so do momos, which are held as drink ids.
        if (customer->wantsDishOrHalf(itemId) || customer->wantsMomos(itemId)) {
            fObject = customer->foodObject;
            return true;
        }
    }
    return false;
}

// Looks at single dishes only, so a combo half doesn't count, and leaves fObject alone.
bool ckCustomerGenerator::isOrderAvailableForFoodItemID(const Dishes& dishes) const {
    return std::ranges::any_of(seatedCustomers(), [&dishes](const auto& customer) {
        return std::ranges::any_of(dishes,
                                   [&](const auto& dish) { return customer->wantsDish(dish->foodItem->itemId); });
    });
}

bool ckCustomerGenerator::isOrderAvailableForDrink(int drinkId) const {
    return std::ranges::any_of(seatedCustomers(), [drinkId](const auto& customer) {
        return customer->isCustomerWantsaDrink() && customer->GetDrink() == drinkId;
    });
}

// Picks dishes that still lack the side their customer asked for. Asking for no side gives an
// empty result, and a dish that matches two customers is listed twice.
Dishes ckCustomerGenerator::getOrderFoods(const Dishes& dishes, int side) const {
    Dishes wanted;
    for (const auto& dish : dishes) {
        for (const auto& customer : seatedCustomers()) {
            if (side != CoastalSide::None && dish->coastal_AddOn == CoastalSide::None &&
                customer->wantsDish(dish->foodItem->itemId) && customer->foodObject->coastal_AddOn == side) {
                wanted.push_back(dish);
            }
        }
    }
    return wanted;
}

// Follows the same rule for combos, but reads the wanted side from the combo item, not from the
// order.
Combos ckCustomerGenerator::getOrderFoods(const Combos& combos, int side) const {
    Combos wanted;
    for (const auto& combo : combos) {
        for (const auto& customer : seatedCustomers()) {
            if (side != CoastalSide::None && combo->coastalAddonId == CoastalSide::None &&
                customer->wantsCombo(combo->comboItem->comboID) && customer->orderedCombo()->coastal_AddOn == side) {
                wanted.push_back(combo);
            }
        }
    }
    return wanted;
}

// Keeps the patience order of the last sort, and can hold null for customers without a food order.
std::vector<std::shared_ptr<iObjects>> ckCustomerGenerator::CustomerFoodRequestList() const {
    std::vector<std::shared_ptr<iObjects>> orders;
    for (const auto& customer : sortedCustPatienceWise) {
        orders.push_back(customer->foodObject);
    }
    return orders;
}

}  // namespace zestora
