/*
 * Chooses which held dishes may go to a station, and settles on the hand that gives them. The
 * first half only reads: it gathers candidates from the hands by process, then orders or narrows
 * them by customers' orders, by family and by what already lies on the station. The getItemHand
 * overloads change the plate: each passes a test to commit, and commitTo destroys the dishes that
 * were not chosen. They should therefore be called only when the dishes are really about to be
 * used.
 */
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "core/level/order.h"
#include "kitchen/hands/container.h"
#include "kitchen/hands/player_plate.h"
#include "kitchen/stations/drink.h"

#include <algorithm>

namespace zestora {

namespace {

using Dish = ckContainer::Dish;
using Hand = ckContainer::Hand;

// A hand that holds a drink or a combo offers nothing at all, even if loose dishes lie beside it.
bool offersDishes(const Hand& hand) {
    return hand->isActiveSelf() && !hand->findInChildren<ckDrink>() && !hand->findInChildren<ckComboFoodItem>();
}

Dishes joined(Dishes first, const Dishes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <class Item, class Test>
std::vector<Item> filtered(std::vector<Item> items, Test keep) {
    // The test says what to keep while erase_if removes, hence the negation.
    std::erase_if(items, std::not_fn(keep));
    return items;
}

/// Some offered dish is that dish's kind, at its state and look.
bool isValid(const Dishes& tItem, const ckFoodItem& dish) {
    return std::ranges::any_of(tItem, [&dish](const Dish& like) {
        return like->foodItem->itemId == dish.foodItem->itemId && like->currentFoodState == dish.currentFoodState &&
               like->pTextureState == dish.pTextureState;
    });
}

bool hasDish(const Dishes& dishes, int itemId) {
    return std::ranges::any_of(dishes, [itemId](const Dish& dish) { return dish->foodItem->itemId == itemId; });
}

bool isOrdered(const Dish& dish) {
    return ckContainer::CheckifFoodisInOrder(*dish);
}

/// Of a held family, what may be offered to a pan on which `waiting` lies.
bool joinsOnPan(const ckItem& dish, const ckFoodItem& waiting, int firstRawId, const Dishes& taken) {
    const ckItem& other = *waiting.foodItem;
    // A dish of the waiting dish's own family joins only if chutney is the next process there and
    // the dish belongs to the first held family.
    if (dish.rawItemId == other.rawItemId) {
        return waiting.nextPID == chutneyProcess && dish.rawItemId == firstRawId;
    }
    const auto sharesIngredient = [&dish](const Dish& kept) { return kept->foodItem->rawItemId == dish.rawItemId; };
    // Another family needs a different dependentItemID. With raw ids 2, 3, 2 held, all passing
    // that check, the first 2 is taken, 3 is refused and the second 2 may follow. If the first 2
    // had failed the check, nothing would be taken yet and 3 could start the selection.
    return dish.dependentItemID != other.dependentItemID &&
           (dish.rawItemId == firstRawId || taken.empty() || std::ranges::any_of(taken, sharesIngredient));
}

}  // namespace

bool ckContainer::isValidItem(const ckFoodItem& dish, int processID) {
    const auto& chain = dish.foodItem->processIds;
    // A dish that is neither started nor cooked is matched against the first process of its chain,
    // and an empty chain fits no station. Any other dish goes by nextPID.
    if (dish.nextPID == ckFoodItem::notStarted && !dish.isCooked()) {
        return !chain.empty() && chain.front() == processID;
    }
    return dish.nextPID == processID;
}

Dishes ckContainer::getItemsFromHands(int processID, const Hand& handObj) {
    return offersDishes(handObj) ? handObj->get<ckPlayerPlate>().getPossibleItemFromHand(processID) : Dishes{};
}

Dishes ckContainer::getItemsFromBothHands(int processID) {
    return joined(getItemsFromHands(processID, leftHandPlate), getItemsFromHands(processID, rightHandPlate));
}

// The unnamed flag has no effect beyond selecting this overload, which also asks for cooked
// dishes.
Dishes ckContainer::getItemsFromBothHands(int processID, bool /*ignoreBurnOnly*/) {
    Dishes found;
    for (const Hand& hand : filtered(busyHands(), offersDishes)) {
        found = joined(std::move(found), hand->get<ckPlayerPlate>().getPossibleItemIncludeCooked(processID));
    }
    return found;
}

Dishes ckContainer::getSelectedFromHand(int processID) {
    Dishes left = getItemsFromHands(processID, leftHandPlate);
    // The right hand is asked only when the left one yields nothing; the two are not mixed.
    return left.empty() ? getItemsFromHands(processID, rightHandPlate) : left;
}

Dishes ckContainer::getFirstPickSelectedFromHand(bool left, bool right, int processID) {
    // The right flag wins when both are set. The left flag alone can still end at the right hand,
    // through the fallback in getSelectedFromHand.
    if (right) {
        return getItemsFromHands(processID, rightHandPlate);
    }
    return left ? getSelectedFromHand(processID) : Dishes{};
}

Dishes ckContainer::getItemsOnPriority(Dishes selectedItems) {
    // Stable, so dishes keep their hand order within the ordered and the unordered part.
    std::stable_partition(selectedItems.begin(), selectedItems.end(), isOrdered);
    return selectedItems;
}

Combos ckContainer::getCombosOnPriority(const Combos& selectedCombo) {
    Combos ordered = filtered(
        selectedCombo, [](const auto& combo) { return CheckifComboFoodisInOrder(*combo) == TrashPriority::ComboFood; });
    // Combos that nobody ordered are dropped only if at least one ordered combo remains.
    return ordered.empty() ? selectedCombo : ordered;
}

Dishes ckContainer::getRawIdSortedItems(const Dishes& selectedItems) {
    const Dishes ordered = filtered(selectedItems, isOrdered);
    // The last ordered dish names the family: if the ordered dishes have raw ids 3 and then 5,
    // every selected dish with raw id 5 is returned, ordered or not.
    const int rawId = ordered.empty() ? 0 : ordered.back()->foodItem->rawItemId;
    Dishes family = filtered(selectedItems, [rawId](const Dish& dish) { return dish->foodItem->rawItemId == rawId; });
    // Burnt dishes are removed only in this fallback; a family that was found is returned as it
    // is.
    return family.empty() ? filtered(selectedItems, [](const Dish& dish) { return !dish->isBurnt(); }) : family;
}

Dishes ckContainer::FoodItemOnPriority(const Dishes& handFoodList, const Dishes& stationItemList) {
    if (handFoodList.empty()) {
        return {};
    }
    ckCustomerGenerator& generator = *ckCustomerGenerator::cGenerator;
    // Must run before the loop below, which returns at the first customer in need, so the order of
    // activeCustomers decides who is served.
    generator.SortedPatienceCustomer();
    if (stationItemList.empty()) {
        generator.ResetItemPLaced();
    } else {
        generator.MakePriorityList(stationItemList);
    }

    const Dishes usable = filtered(handFoodList, [](const Dish& dish) { return !dish->isBurnt(); });
    Dishes chosen;
    for (const auto& customer : generator.activeCustomers) {
        if (!customer || !customer->object().isActiveSelf() || !customer->foodObject) {
            continue;
        }
        for (const Dish& dish : usable) {
            if (customer->stillNeeds(dish->foodItem->itemId)) {
                // Ends the search with the momos gathered so far plus this dish. If the first
                // customer wants dish 1 as momos and the second still needs dish 2, the result is
                // 1, 2.
                return joined(chosen, {dish});
            }
            // The count keeps a second momo customer from adding the same dish again.
            if (customer->wantsMomos(dish->foodItem->itemId) && std::ranges::count(chosen, dish) == 0) {
                chosen.push_back(dish);
            }
        }
    }
    // Reached when no customer still needs a usable dish: the result is the gathered momos, or
    // empty.
    return chosen;
}

bool ckContainer::canPriorityAccepted(const Dishes& afterPriority, const Dish& onStation) {
    // True only if the best held dish is a different item from the one on the station; with either
    // side missing the answer is false.
    return !afterPriority.empty() && onStation &&
           afterPriority.front()->foodItem->itemId != onStation->foodItem->itemId;
}

Dishes ckContainer::getItemsForSameFamily(const Dishes& selectedItems) {
    Dishes family;
    for (const Dish& dish : selectedItems) {
        // The first dish sets both the raw id and the look to match. Reading it here is fine for
        // an empty list, since the loop body then never runs.
        const ckFoodItem& first = *selectedItems.front();
        const bool isKin =
            dish->foodItem->rawItemId == first.foodItem->rawItemId && dish->pTextureState == first.pTextureState;
        // One dish per item id: items 10, 10 and 11 of one family and look give 10 and 11.
        if (isKin && !hasDish(family, dish->foodItem->itemId)) {
            family.push_back(dish);
        }
    }
    return family;
}

Dishes ckContainer::getItemsForSameFamily(const Dishes& selectedItems, const Dish& stationItem) {
    Dishes taken;
    for (const Dish& dish : selectedItems) {
        const ckItem& item = *dish->foodItem;
        const int firstRawId = selectedItems.front()->foodItem->rawItemId;
        // With a dish on the station the choice depends on what was taken before, so the order of
        // the held dishes matters. With none, only the raw id is compared, not the look.
        const bool fits =
            stationItem ? joinsOnPan(item, *stationItem, firstRawId, taken) : item.rawItemId == firstRawId;
        if (fits && !hasDish(taken, item.itemId)) {
            taken.push_back(dish);
        }
    }
    return taken;
}

Hand ckContainer::commit(const std::function<bool(const ckFoodItem&)>& matches) const {
    for (const Hand& hand : busyHands()) {
        const Dishes kept =
            filtered(dishesIn(*hand), [&matches](const Dish& dish) { return !dish->isBurnt() && matches(*dish); });
        if (!kept.empty()) {
            // The first hand with an unburnt match decides, left before right. If commitTo turns
            // its dishes down, the result is empty and the other hand is not tried.
            return commitTo(kept);
        }
    }
    return {};
}

Hand ckContainer::commitTo(const Dishes& chosen) {
    const auto plate = isWhole(chosen) ? chosen.front()->object().findInParents<ckPlayerPlate>() : nullptr;
    if (!plate || !plate->object().isActiveSelf()) {
        return {};
    }
    // Leaves just the chosen dishes on the plate: if it holds A, B and C and the choice is A and
    // C, B is destroyed. Nothing is destroyed when the checks above fail.
    for (const Dish& dish : dishesIn(plate->object())) {
        if (std::ranges::count(chosen, dish) == 0) {
            dish->object().destroy();
        }
    }
    return plate->object();
}

Hand ckContainer::getItemHand(const std::vector<int>& itemID, bool isNotCooked, int processID) {
    return commit([&](const ckFoodItem& dish) {
        return std::ranges::count(itemID, dish.foodItem->itemId) > 0 &&
               (isNotCooked ? !dish.isCooked() : isValidItem(dish, processID));
    });
}

Hand ckContainer::getItemHand(int itemID, bool isNotCooked) {
    return commit(
        [&](const ckFoodItem& dish) { return dish.foodItem->itemId == itemID && !(isNotCooked && dish.isCooked()); });
}

Hand ckContainer::getItemHand(int itemID, bool isNotCooked, int processId) {
    return commit([&](const ckFoodItem& dish) {
        // The process is checked only when the flag is set; without it the item id alone is
        // enough.
        return dish.foodItem->itemId == itemID && (!isNotCooked || (isValidItem(dish, processId) && !dish.isCooked()));
    });
}

Hand ckContainer::getItemHand(int itemID, int processId) {
    return commit(
        [&](const ckFoodItem& dish) { return dish.foodItem->itemId == itemID && isValidItem(dish, processId); });
}

Hand ckContainer::getItemHand(const Dishes& tItem) {
    return commit([&tItem](const ckFoodItem& dish) { return !dish.isCooked() && isValid(tItem, dish); });
}

}  // namespace zestora
