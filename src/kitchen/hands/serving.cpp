/*
 * Finds the finished dishes, combos and drinks in the busy hands, joins two dishes into a combo,
 * and frees a hand once its load has been served. Most searches for a dish go through findDish,
 * and the hand is then simply the parent of what was found. Freeing a hand means deactivating its
 * plate, so whatever must disappear at once is destroyed separately.
 */
#include "actors/customers/customer_generator.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

using Dish = ckContainer::Dish;
using Hand = ckContainer::Hand;

// Relies on the dish hanging directly under its plate. An empty search result passes through as no
// hand.
Hand handOf(const Dish& dish) {
    return dish ? dish->object().parent() : nullptr;
}

void setFree(const Hand& hand) {
    if (hand) {
        hand->setActive(false);
    }
}

}  // namespace

Dish ckContainer::findDish(const std::function<bool(const ckFoodItem&)>& test) const {
    for (const Hand& hand : busyHands()) {
        // Only the first dish on a plate is tested, so a family is judged by that one member.
        if (Dish dish = getHandItem(hand); dish && test(*dish)) {
            return dish;
        }
    }
    return {};
}

Dish ckContainer::getCookedItemToServe(int itemID) const {
    return findDish([&](const ckFoodItem& dish) {
        return dish.foodItem->itemId == itemID && dish.nextPID == ckFoodItem::finished;
    });
}

// Unlike the form without an add-on, this one needs the exact add-on and refuses a burnt dish.
Dish ckContainer::getCookedItemToServe(int itemID, int costalAddon) const {
    return findDish([&](const ckFoodItem& dish) {
        return dish.foodItem->itemId == itemID && dish.coastal_AddOn == costalAddon &&
               dish.nextPID == ckFoodItem::finished && !dish.isBurnt();
    });
}

// The remaining steps are not looked at: a cooked dish that still waits for something is found
// too.
Dish ckContainer::getCookedItemByID(int itemID) const {
    return findDish([&](const ckFoodItem& dish) { return dish.foodItem->itemId == itemID && dish.isCooked(); });
}

Dish ckContainer::getCookedItem() const {
    return findDish(&ckFoodItem::isCooked);
}

Dishes ckContainer::getCookedItems() const {
    Dishes cooked;
    for (const Hand& hand : busyHands()) {
        if (const Dish dish = getHandItem(hand); dish && dish->isCooked()) {
            cooked.push_back(dish);
        }
    }
    return cooked;
}

// Only looks; unlike the forms that commit to a choice, it removes nothing from the plate.
Hand ckContainer::getItemHand(int itemID) const {
    return handOf(findDish([&](const ckFoodItem& dish) { return dish.foodItem->itemId == itemID; }));
}

Hand ckContainer::getCookedItemHand(int itemID) const {
    return handOf(getCookedItemByID(itemID));
}

engine::Ref<ckComboFoodItem> ckContainer::getComboItemByID(int itemID) const {
    for (const auto& combo : getComboItemFromHand()) {
        if (combo->comboItem->comboID == itemID) {
            return combo;
        }
    }
    return {};
}

Combos ckContainer::getComboItemFromHand() const {
    Combos combos;
    for (const Hand& hand : busyHands()) {
        if (const auto combo = hand->findInChildren<ckComboFoodItem>()) {
            combos.push_back(combo);
        }
    }
    return combos;
}

// The new combo is not in a hand yet; the caller has to move it there.
engine::Object& ckContainer::CombineDishes(std::shared_ptr<ckComboItem> comboItem) {
    engine::Object& combo = ckLevelController::instance->getComboObject();
    combo.get<ckComboFoodItem>().comboItem = std::move(comboItem);
    return combo;
}

bool ckContainer::canJoinCombo(const ckFoodItem& dish) {
    return dish.isCooked() && hasFinishedItsChain(dish);
}

engine::Ref<engine::Object> ckContainer::combineWith(const Dish& dish, float scale) {
    ckCustomerGenerator& orders = *ckCustomerGenerator::cGenerator;
    const Dishes cooked = getCookedItems();
    // The empty cases are ruled out first, because the availability check dereferences the dish.
    // The match, the combo id and the picture are read from the generator right after that check,
    // so no other check should come between.
    if (!dish || cooked.empty() || !orders.isCombinationAvailable(*dish, cooked)) {
        return {};
    }
    // The hand has to be taken now: the matched dish is its only link, and that dish is destroyed
    // below.
    const Hand hand = handOf(orders.matchingWithItem);
    engine::Object& combo = CombineDishes(LevelConfigure::getComboItem(orders.getComboID()));
    showPicture(combo, orders.getComboImage());
    // The matched dish's siblings go too: using one later would discard the combo.
    for (const auto& held : hand->children()) {
        // Immediate removal leaves no old dish for another search in this frame to find.
        held->destroyNow();
    }
    // The combo joins the plate only after the loop, which would otherwise destroy it as well.
    moveInto(combo, *hand, onPlate);
    combo.localScale = {scale, scale, 1};
    return combo;
}

Hand ckContainer::getDrinkHandWithID(int id) const {
    for (const Hand& hand : busyHands()) {
        if (const auto drink = hand->findInChildren<ckDrink>(); drink && drink->pid == id) {
            return hand;
        }
    }
    // Here a drink can also be a dish that carries a drink id, so the dishes are searched when no
    // drink object matched.
    if (!play::isIn(EnumCusine::IndoChiense)) {
        return {};
    }
    return handOf(findDish([id](const ckFoodItem& dish) { return dish.indoChinaDrinkId == id; }));
}

Hand ckContainer::getDrinkHand(const Hand& handObj) {
    return getDrinkObj(handObj) ? handObj : nullptr;
}

Hand ckContainer::getDrinkHand() const {
    const Hand left = getDrinkHand(leftHandPlate);
    return left ? left : getDrinkHand(rightHandPlate);
}

std::array<Hand, 2> ckContainer::getDrinkHands() const {
    const Hand left = getDrinkHand(leftHandPlate);
    return {left, left ? nullptr : getDrinkHand(rightHandPlate)};
}

engine::Ref<engine::Object> ckContainer::getDrinkObj(const Hand& handObj) {
    // A free hand may still have an old drink under it, which must not count.
    const auto drink = handObj->isActiveSelf() ? handObj->findInChildren<ckDrink>() : nullptr;
    return drink ? &drink->object() : nullptr;
}

void ckContainer::DestroyDrink(const Hand& hand) {
    // Works on a free hand as well, and leaves the plate's active state alone.
    if (const auto drink = hand->findInChildren<ckDrink>()) {
        drink->object().destroyNow();
    }
}

// The value of the flag is not read; it only selects this overload, which looks for combos instead
// of dishes.
void ckContainer::DeactivatePlate(int itemID, bool /*isCombo*/) {
    if (const auto combo = contain->getComboItemByID(itemID)) {
        // The plate is reached through the combo, so it is freed before the combo is destroyed.
        setFree(combo->object().parent());
        combo->object().destroyNow();
    }
}

void ckContainer::DeactivatePlate(int itemID) {
    // The dish stays under the inactive plate, where searches of the busy hands pass over it.
    setFree(contain->getItemHand(itemID));
}

void ckContainer::DeactivateCookedPlate(int itemID) {
    setFree(contain->getCookedItemHand(itemID));
}

}  // namespace zestora
