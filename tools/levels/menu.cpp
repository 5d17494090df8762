/*
 * Builds the list of what customers can order in a kitchen from its catalogue and its plan. The
 * catalogue gives the dishes, while the plan names the combos, the level at which drinks start
 * and, if set, a level whose whole menu is offered at once. Each item carries a ready order line,
 * which a guest list can copy. The steps follow the menu's order, and the change to a full menu
 * comes last because it covers all the items.
 */
#include "levels/menu.h"

#include "core/level/catalogue.h"

#include <fmt/format.h>

#include <algorithm>

namespace levels {

using namespace zestora;
using Drink = DrinkProablity;

namespace {

/// A dish that is cooked like any other but ordered like a drink.
struct DrinkDish {
    EnumCusine cuisine;
    // Matched against the dish's itemId, which is not its slot.
    int dishId;
    // Set on the line of a customer who orders nothing else; the flag below goes on another item's
    // line.
    MenuItem::Flag alone;
    MenuItem::Flag besideDish;
};

constexpr DrinkDish drinkDishes[] = {
    {EnumCusine::Coastal, 2, &Drink::isOnlyCrabSoup, &Drink::isCrabSoupWithFood},
    {EnumCusine::Coastal, 3, &Drink::isOnlyPrawnSoup, &Drink::isPrawnSoupWithFood},
    {EnumCusine::IndoChiense, 19, &Drink::isChickenChillyOnly, &Drink::isChickenChillyWithFood},
    {EnumCusine::IndoChiense, 20, &Drink::isChickenSoyaOnly, &Drink::isChickenSoyaWithFood},
    {EnumCusine::IndoChiense, 21, &Drink::isVegChillyOnly, &Drink::isVegChillyWithFood},
    {EnumCusine::IndoChiense, 22, &Drink::isVegSoyaOnly, &Drink::isVegSoyaWithFood},
};

int stepsOf(const ckItem& dish) {
    // A dish with two processes that also depends on another item counts 3 steps.
    return static_cast<int>(dish.processIds.size()) + (dish.dependentItemID != ckItem::noDependent ? 1 : 0);
}

MenuItem asDrink(MenuItem item, MenuItem::Flag alone, MenuItem::Flag besideDish) {
    item.kind = MenuItem::Kind::Drink;
    // The item is a copy, so it keeps its slot, level and steps, and only its kind and flags
    // change.
    item.line.drinkProablity.*alone = true;
    item.besideDish = besideDish;
    return item;
}

MenuItem dishItem(const ckItem& dish, int slot, EnumCusine cuisine) {
    const MenuItem item{
        .from = dish.unlocksInLevel, .steps = stepsOf(dish), .line = {.itemID = slot, .hasAddOn = dish.hasAddOn}};
    // A dish from the table keeps its slot and its unlocking level but is dealt among the drinks
    // from then on.
    for (const DrinkDish& each : drinkDishes) {
        if (each.cuisine == cuisine && each.dishId == dish.itemId) {
            return asDrink(item, each.alone, each.besideDish);
        }
    }
    return item;
}

MenuItem comboItem(const CusineData& catalogue, const Plan::Combo& planned) {
    const ckComboItemList& combos = catalogue.comboItemList;
    const auto found = std::ranges::find(combos, planned.name, &ckComboItem::comboItemName);
    if (found == combos.end()) {
        // A misspelt combo stops the run here instead of dropping out of the menu unnoticed.
        throw formats::Error(fmt::format("the catalogue has no combo \"{}\"", planned.name));
    }
    const ckComboItem& combo = **found;
    // The level comes from the plan. The slot counts on after the dishes: with 12 dishes, the
    // third combo has slot 12 + 2 = 14.
    return {.kind = MenuItem::Kind::Combo,
            .from = planned.from,
            .steps = stepsOf(*combo.combo.at(0)) + stepsOf(*combo.combo.at(1)),
            .line = {.itemID = static_cast<int>(std::ssize(catalogue.foodListObject) + (found - combos.begin())),
                     .hasAddOn = combo.hasAddOn,
                     .isSalad = combo.coastal_AddOn == CoastalSide::Salad,
                     .isRice = combo.coastal_AddOn == CoastalSide::Rice}};
}

void offerFromTheStart(std::vector<MenuItem>& menu, int menuOfLevel) {
    // Erasing comes first, while the levels are still the real ones. For level 10 an item from
    // level 12 is dropped, and one from level 7 is then offered from level 1. Without a lesson it
    // gets no extra share of the orders.
    std::erase_if(menu, [menuOfLevel](const MenuItem& item) { return item.from > menuOfLevel; });
    for (MenuItem& item : menu) {
        item.from = 1;
        item.hasLesson = false;
    }
}

}  // namespace

std::vector<MenuItem> readMenu(const drive::Kitchen& kitchen, const Plan& plan) {
    const CusineData catalogue = CusineData::load(kitchen.catalogue);
    std::vector<MenuItem> menu;
    int slot = 0;
    for (const auto& dish : catalogue.foodListObject) {
        // A dish that another dish depends on is not offered by itself.
        const bool isPanPartner =
            std::ranges::count(catalogue.foodListObject, dish->itemId, &ckItem::dependentItemID) > 0;
        if (!isPanPartner) {
            menu.push_back(dishItem(*dish, slot, kitchen.cuisine));
        }
        // Skipped dishes count too, because a slot is a position in the whole catalogue.
        ++slot;
    }
    for (const Plan::Combo& combo : plan.combos) {
        menu.push_back(comboItem(catalogue, combo));
    }
    // Zero means that the plan has no drink from the station.
    if (plan.drinksFrom > 0) {
        // Even a line without a dish puts out a plate, so it names the dish whose plate is out from the start.
        const int firstDish = std::ranges::min(menu, {}, &MenuItem::from).line.itemID;
        menu.push_back(asDrink({.from = plan.drinksFrom, .hasLesson = false, .line = {.itemID = firstDish}},
                               &Drink::isOnlyDrink, &Drink::isDrinkwithFood));
    }
    if (plan.menuOfLevel > 0) {
        offerFromTheStart(menu, plan.menuOfLevel);
    }
    return menu;
}

}  // namespace levels
