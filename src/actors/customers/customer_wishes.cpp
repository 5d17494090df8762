/*
 * Answers what a customer ordered. Questions about food go through orderedDish or orderedCombo, of
 * which at most one is set at a time. Their pointers are borrowed from foodObject, so don't keep
 * them longer than the order. Momos are the exception, being held as a drink id.
 */
#include "actors/customers/customer.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

const ckItem* ckCustomer::orderedDish() const {
    return foodObject && !foodObject->isComboitem ? foodObject->item.get() : nullptr;
}

const ckComboItem* ckCustomer::orderedCombo() const {
    return foodObject && foodObject->isComboitem ? foodObject->comboItem.get() : nullptr;
}

bool ckCustomer::wantsDish(int itemId) const {
    const ckItem* dish = orderedDish();
    return dish != nullptr && dish->itemId == itemId;
}

bool ckCustomer::wantsCombo(int comboId) const {
    const ckComboItem* combo = orderedCombo();
    return combo != nullptr && combo->comboID == comboId;
}

bool ckCustomer::wantsDishOrHalf(int itemId) const {
    if (const ckComboItem* combo = orderedCombo()) {
        return std::ranges::any_of(combo->combo, [itemId](const auto& half) { return half->itemId == itemId; });
    }
    return wantsDish(itemId);
}

// Leaves out parts already marked as placed: for a combo of 4 and 7 with the first placed, 4 gives
// false and 7 gives true.
bool ckCustomer::stillNeeds(int itemId) const {
    if (const ckComboItem* combo = orderedCombo()) {
        return (!comboFirstItemPlaced && combo->combo.at(0)->itemId == itemId) ||
               (!comboSecondItemPlaced && combo->combo.at(1)->itemId == itemId);
    }
    return !singleItemPlaced && wantsDish(itemId);
}

bool ckCustomer::wantsMomos(int itemId) const {
    return play::isIn(EnumCusine::IndoChiense) && isCustomerWantsaDrink() && momoDrinkId(itemId) == drinkID;
}

}  // namespace zestora
