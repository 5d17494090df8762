#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "actors/situation.h"
#include "core/level/food_item.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"

#include <algorithm>

namespace zestora {

namespace {

/// The open order of each kind; null when the customer has none.
const ckItem* orderedDish(const ckCustomer& customer) {
    return customer.foodObject && !customer.foodObject->isComboitem ? customer.foodObject->item.get() : nullptr;
}

const ckComboItem* orderedCombo(const ckCustomer& customer) {
    return customer.foodObject && customer.foodObject->isComboitem ? customer.foodObject->comboItem.get() : nullptr;
}

bool wantsDish(const ckCustomer& customer, int itemId) {
    const ckItem* dish = orderedDish(customer);
    return dish != nullptr && dish->itemId == itemId;
}

bool wantsCombo(const ckCustomer& customer, int comboId) {
    const ckComboItem* combo = orderedCombo(customer);
    return combo != nullptr && combo->comboID == comboId;
}

bool wantsInCombo(const ckCustomer& customer, int itemId) {
    const ckComboItem* combo = orderedCombo(customer);
    return combo != nullptr &&
           std::ranges::any_of(combo->combo, [itemId](const auto& half) { return half->itemId == itemId; });
}

bool wantsMomos(const ckCustomer& customer, int itemId) {
    return isKitchen(EnumCusine::IndoChiense) && customer.isCustomerWantsaDrink() && isMomo(itemId) &&
           itemId == firstMomoId + customer.drinkID;
}

bool makeCombo(const ckComboItem& combo, const ckFoodItem& one, const ckFoodItem& other) {
    return std::minmax(combo.combo.at(0)->itemId, combo.combo.at(1)->itemId) ==
           std::minmax(one.foodItem->itemId, other.foodItem->itemId);
}

bool canJoinCombo(const ckFoodItem& dish) {
    const bool lacksOnlyChutney = dish.nextPID == chutneyProcess && !isKitchen(EnumCusine::IndoChiense);
    return (dish.nextPID == ckFoodItem::finished || lacksOnlyChutney) && !dish.hasAddOn &&
           dish.coastal_AddOn == CoastalSide::None;
}

/// A Coastal tawa cooks a whole family at once, so there any dish of the ingredient will do.
bool covers(const ckFoodItem& dish, const ckItem& ordered) {
    if (isKitchen(EnumCusine::Coastal) && ckContainer::contain->isTawaStation) {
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

bool allocate(const ckFoodItem& dish, ckCustomer& customer) {
    if (const ckItem* ordered = orderedDish(customer)) {
        return claim(customer.singleItemPlaced, dish, *ordered);
    }
    if (const ckComboItem* combo = orderedCombo(customer)) {
        const bool first = claim(customer.comboFirstItemPlaced, dish, *combo->combo.at(0));
        const bool second = claim(customer.comboSecondItemPlaced, dish, *combo->combo.at(1));
        return first || second;
    }
    return false;
}

}  // namespace

ckCustomerGenerator::Customers ckCustomerGenerator::seatedCustomers() const {
    Customers seated = activeCustomers;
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
    std::ranges::stable_sort(list, {}, [](const auto& customer) { return customer->cutomerValues.customerWaitTime; });
}

void ckCustomerGenerator::ResetItemPLaced() {
    for (const auto& customer : sortedCustPatienceWise) {
        customer->clearPlacedMarks();
    }
}

void ckCustomerGenerator::MakePriorityList(Dishes dishesOnStations) {
    for (const auto& customer : activeCustomers) {
        customer->clearPlacedMarks();
        Dishes unclaimed;
        for (const auto& dish : dishesOnStations) {
            if (dish->isBurnt() || !allocate(*dish, *customer)) {
                unclaimed.push_back(dish);
            }
        }
        dishesOnStations = std::move(unclaimed);
    }
}

bool ckCustomerGenerator::isNotBurned(const ckFoodItem& current, const Dishes& candidates) {
    return current.isBurnt() || std::ranges::any_of(candidates, [](const auto& dish) { return dish->isBurnt(); });
}

bool ckCustomerGenerator::isCombinationAvailable(const ckFoodItem& current, const Dishes& candidates) {
    if (isNotBurned(current, candidates) || current.hasAddOn) {
        return false;
    }
    if (isInLesson()) {
        return isComboAvailableInTutorial(current, candidates);
    }
    matchingWithItem = nullptr;
    for (const auto& customer : seatedCustomers()) {
        const ckComboItem* combo = orderedCombo(*customer);
        if (combo == nullptr) {
            continue;
        }
        fObject = customer->foodObject;
        for (const auto& candidate : candidates) {
            if (current.coastal_AddOn == CoastalSide::None && canJoinCombo(*candidate) &&
                makeCombo(*combo, current, *candidate)) {
                matchingWithItem = candidate;
                return true;
            }
        }
    }
    return false;
}

bool ckCustomerGenerator::isComboAvailableInTutorial(const ckFoodItem& current, const Dishes& candidates) {
    matchingWithItem = nullptr;
    const auto customer = lessonCustomer();
    const ckComboItem* combo = customer ? orderedCombo(*customer) : nullptr;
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

engine::Sprite ckCustomerGenerator::getComboImage() const {
    return fObject ? fObject->comboItem->comboTexture : engine::Sprite();
}

int ckCustomerGenerator::getComboID() const {
    return fObject ? fObject->comboItem->comboID : 0;
}

bool ckCustomerGenerator::isOrderAvailableForComboID(int comboId) {
    for (const auto& customer : seatedCustomers()) {
        if (wantsCombo(*customer, comboId)) {
            fObject = customer->foodObject;
            return true;
        }
    }
    return false;
}

bool ckCustomerGenerator::isOrderAvailableForComboID(const Combos& combos) {
    return std::ranges::any_of(
        combos, [this](const auto& held) { return isOrderAvailableForComboID(held->comboItem->comboID); });
}

bool ckCustomerGenerator::isOrderAvailableForFoodItemID(int itemId) {
    if (isInLesson()) {
        if (const auto customer = lessonCustomer(); customer && wantsDish(*customer, itemId)) {
            return true;
        }
    }
    for (const auto& customer : seatedCustomers()) {
        if (wantsDish(*customer, itemId) || wantsInCombo(*customer, itemId) || wantsMomos(*customer, itemId)) {
            fObject = customer->foodObject;
            return true;
        }
    }
    return false;
}

bool ckCustomerGenerator::isOrderAvailableForFoodItemID(const Dishes& dishes) const {
    return std::ranges::any_of(seatedCustomers(), [&dishes](const auto& customer) {
        return std::ranges::any_of(dishes,
                                   [&](const auto& dish) { return wantsDish(*customer, dish->foodItem->itemId); });
    });
}

bool ckCustomerGenerator::isOrderAvailableForDrink(int drinkId) const {
    return std::ranges::any_of(seatedCustomers(), [drinkId](const auto& customer) {
        return customer->isCustomerWantsaDrink() && customer->GetDrink() == drinkId;
    });
}

ckCustomerGenerator::Dishes ckCustomerGenerator::getOrderFoods(const Dishes& dishes, int side) const {
    Dishes wanted;
    for (const auto& dish : dishes) {
        for (const auto& customer : seatedCustomers()) {
            if (side != CoastalSide::None && dish->coastal_AddOn == CoastalSide::None &&
                wantsDish(*customer, dish->foodItem->itemId) && customer->foodObject->coastal_AddOn == side) {
                wanted.push_back(dish);
            }
        }
    }
    return wanted;
}

ckCustomerGenerator::Combos ckCustomerGenerator::getOrderFoods(const Combos& combos, int side) const {
    Combos wanted;
    for (const auto& combo : combos) {
        for (const auto& customer : seatedCustomers()) {
            if (side != CoastalSide::None && combo->coastalAddonId == CoastalSide::None &&
                wantsCombo(*customer, combo->comboItem->comboID) && orderedCombo(*customer)->coastal_AddOn == side) {
                wanted.push_back(combo);
            }
        }
    }
    return wanted;
}

std::vector<std::shared_ptr<iObjects>> ckCustomerGenerator::CustomerFoodRequestList() const {
    std::vector<std::shared_ptr<iObjects>> orders;
    for (const auto& customer : sortedCustPatienceWise) {
        orders.push_back(customer->foodObject);
    }
    return orders;
}

}  // namespace zestora
