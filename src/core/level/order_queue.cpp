/*
 * Turns a level's lines into the queue of customers' orders and plans their drinks. AddItemsToList
 * builds the catalogue that lines point into, so it must run before SetConfiguredItem fills the
 * queue. SetDrinksProbability comes last, because in the new dialect it adds orders to the
 * finished queue. That dialect makes one order per line, with the drink inside it; the old one
 * repeats a line by its quantity and keeps drinks in a separate list.
 */
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/level/level_rules.h"
#include "core/level/list_operation.h"

#include <numeric>

namespace zestora {

namespace {

bool isCoastal() {
    return ckGameController::currentGameCusine == EnumCusine::Coastal;
}

/// A new order for a slot's dish or combo, with nothing added to it.
std::shared_ptr<iObjects> plainOrder(const iObjects& slot) {
    auto order = std::make_shared<iObjects>(slot);
    // The slot may still carry an add-on that queueCountedLines wrote into it.
    order->hasAddOn = false;
    return order;
}

template <class List>
auto takeFirst(List& list) {
    // Moved out before the erase destroys the front element. The list must not be empty, which
    // both callers check first.
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

}  // namespace

// A line's itemID is a position in this list, dishes first and combos after them: with 10 dishes,
// itemID 10 is the first combo. Swapping the two loops would make lines name other items.
void LevelConfigure::AddItemsToList() {
    itemToConfigure.clear();
    for (const auto& dish : getFoodItemDB()) {
        itemToConfigure.push_back(std::make_shared<iObjects>(iObjects{.item = dish}));
    }
    for (const auto& combo : getComboItemDB()) {
        itemToConfigure.push_back(std::make_shared<iObjects>(
            iObjects{.comboItem = combo, .isComboitem = true, .coastal_AddOn = combo->coastal_AddOn}));
    }
}

void LevelConfigure::SetConfiguredItem() {
    buildQueue();
    if (!isNewXML) {
        ShuffleConfiguredItems();
    }
}

void LevelConfigure::SetConfiguredItem(std::vector<LevelData> lines) {
    currentLevel.currentLevelItemNeeded = std::move(lines);
    buildQueue();
}

void LevelConfigure::ShuffleConfiguredItems() {
    ListOperation::Shuffle(configuredItems);
}

void LevelConfigure::buildQueue() {
    configuredItems.clear();
    if (isNewXML) {
        for (const LevelData& line : currentLevel.currentLevelItemNeeded) {
            configuredItems.push_back(orderFor(line));
        }
        return;
    }
    queueCountedLines();
    if (isCoastal()) {
        dealCoastalSides();
    }
}

std::shared_ptr<iObjects> LevelConfigure::orderFor(const LevelData& line) const {
    auto order = plainOrder(*itemToConfigure.at(line.itemID));
    order->drinkProablityREF = line.drinkProablity;
    if (!isCoastal()) {
        order->hasAddOn = line.hasAddOn;
        return order;
    }
    order->isSalad = line.isSalad;
    order->isRice = line.isRice;
    // A combo keeps the side it got from the catalogue. For a dish marked with both sides, salad
    // wins.
    if (!order->isComboitem && (line.isSalad || line.isRice)) {
        order->coastal_AddOn = line.isSalad ? CoastalSide::Salad : CoastalSide::Rice;
    }
    return order;
}

void LevelConfigure::queueCountedLines() {
    for (const LevelData& line : currentLevel.currentLevelItemNeeded) {
        for (int count = 0; count < line.itemQuantity; ++count) {
            const auto& slot = itemToConfigure.at(line.itemID);
            // Coastal orders need records of their own, because dealCoastalSides changes single
            // orders.
            if (isCoastal()) {
                configuredItems.push_back(plainOrder(*slot));
            } else {
                // Every order of a slot is the one record, so the slot's last line decides the add-on for all.
                slot->hasAddOn = line.hasAddOn;
                configuredItems.push_back(slot);
            }
        }
    }
}

void LevelConfigure::dealCoastalSides() {
    int salads = currentLevel.customerWithOnlySalad;
    int rices = currentLevel.customerWithOnlyRice;
    if (salads == 0 && rices == 0) {
        return;
    }
    // Orders still lie grouped by line here, so unshuffled the sides would go to the first lines'
    // dishes. With 2 salads, 1 rice and 4 dishes, two get salad, the third rice, and the fourth
    // keeps what it had.
    ShuffleConfiguredItems();
    for (const auto& order : configuredItems) {
        if (order->isComboitem) {
            continue;
        }
        if (salads > 0) {
            order->coastal_AddOn = CoastalSide::Salad;
            --salads;
        } else if (rices > 0) {
            order->coastal_AddOn = CoastalSide::Rice;
            --rices;
        }
    }
}

std::shared_ptr<iObjects> LevelConfigure::getItemForCustomers() {
    auto& queue = instance->configuredItems;
    if (queue.empty()) {
        return std::make_shared<iObjects>();
    }
    // In the new dialect the order stays at the front, where GetDrinksAvailability reads its
    // drink.
    return instance->isNewXML ? queue.front() : takeFirst(queue);
}

void LevelConfigure::SetDrinksProbability(int totalCustomers, int specialCount, int powerUpId) {
    if (isNewXML) {
        SetDrinksProbabilityNEW(specialCount, powerUpId);
        return;
    }
    drinksList = planDrinks(currentLevel, ckGameController::currentGameCusine, totalCustomers, specialCount, powerUpId);
    ListOperation::Shuffle(drinksList);
}

void LevelConfigure::SetDrinksProbabilityNEW(int specialCount, int powerUpId) {
    const std::vector<LevelData>& lines = currentLevel.currentLevelItemNeeded;
    if (lines.empty()) {
        return;
    }
    for (int index = 0; index < specialCount; ++index) {
        const auto order = orderFor(lines[index % lines.size()]);
        order->drinkProablityREF = DrinkProablity{.isOnlySpecialdDrink = true, .specialDrinkID = powerUpId};
        configuredItems.push_back(order);
    }
    ShuffleSpecialItems(specialCount);
}

// Expects the specials to be the last specialCount entries. With 6 orders and 2 specials, entry 5
// and then entry 4 trade places with a random entry.
void LevelConfigure::ShuffleSpecialItems(int specialCount) {
    const int last = static_cast<int>(configuredItems.size()) - 1;
    std::vector<int> places(configuredItems.size());
    std::iota(places.begin(), places.end(), 0);
    for (int special = 0; special < specialCount; ++special) {
        const auto place = places.begin() + engine::randomInt(0, static_cast<int>(places.size()));
        ListOperation::Swap(configuredItems, *place, last - special);
        // Drawing the same place again would send the earlier special back towards the end.
        places.erase(place);
    }
}

DrinkProablity LevelConfigure::GetDrinksAvailability() {
    if (isNewXML && !configuredItems.empty()) {
        return configuredItems.front()->drinkProablityREF.value_or(DrinkProablity{});
    }
    if (!isNewXML && !drinksList.empty()) {
        return takeFirst(drinksList);
    }
    return {.isDrinkwithFood = true};
}

}  // namespace zestora
