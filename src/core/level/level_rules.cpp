/*
 * Decides whether a level can be played in a kitchen and works out which drinks its customers
 * want. A table for each cuisine pairs the level's counts with the order flags they stand for, and
 * both the check and the plan walk that table. The check builds a plan itself to learn how many
 * customers need a dish, so a change to planning also changes which levels are accepted.
 */
#include "core/level/level_rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace zestora {

namespace {

/// Far beyond any playable level; a downloaded count above it would only fill the memory.
constexpr int mostCustomers = 1000;
constexpr std::size_t starCount = 3;

// Pairs a count in Level with the flag that it sets in a customer's record, through pointers to
// members, so one loop serves every cuisine.
struct Share {
    int Level::*count;
    bool DrinkProablity::*kind;
};

bool hasPlainDrinks(EnumCusine cuisine) {
    return cuisine != EnumCusine::Coastal && cuisine != EnumCusine::IndoChiense;
}

std::vector<Share> sharesOf(EnumCusine cuisine) {
    if (hasPlainDrinks(cuisine)) {
        // Order matters: planDrinks cuts from the end, so drinks with food are lost before
        // customers who want only a drink.
        return {{&Level::customerWithOnlyDrink, &DrinkProablity::isOnlyDrink},
                {&Level::totalNumberOfDrinks, &DrinkProablity::isDrinkwithFood}};
    }
    if (cuisine == EnumCusine::Coastal) {
        return {{&Level::onlyCrabSoop, &DrinkProablity::isOnlyCrabSoup},
                {&Level::onlyPrawnSoop, &DrinkProablity::isOnlyPrawnSoup},
                {&Level::crabSoopWithFood, &DrinkProablity::isCrabSoupWithFood},
                {&Level::prawnSoopWithFood, &DrinkProablity::isPrawnSoupWithFood}};
    }
    return {{&Level::chikenChillyMomoWithFood, &DrinkProablity::isChickenChillyWithFood},
            {&Level::chikenSoyaMomoWithFood, &DrinkProablity::isChickenSoyaWithFood},
            {&Level::vegChillyMomoWithFood, &DrinkProablity::isVegChillyWithFood},
            {&Level::vegSoyaMomoWithFood, &DrinkProablity::isVegSoyaWithFood},
            {&Level::chikenChillyMomoWithoutFood, &DrinkProablity::isChickenChillyOnly},
            {&Level::chikenSoyaMomoWithoutFood, &DrinkProablity::isChickenSoyaOnly},
            {&Level::vegChillyMomoWithoutFood, &DrinkProablity::isVegChillyOnly},
            {&Level::vegSoyaMomoWithoutFood, &DrinkProablity::isVegSoyaOnly}};
}

void require(bool condition, const Level& level, std::string_view problem) {
    if (!condition) {
        throw formats::Error(fmt::format("level {} {}", level.levelNumber, problem));
    }
}

void checkCounts(const Level& level, EnumCusine cuisine) {
    const auto checkCount = [&level](int count) {
        require(count >= 0 && count <= mostCustomers, level, "has a count out of range");
    };
    const int customers = level.totalNumberOfCustomersToServe;
    checkCount(customers);
    // These counts are checked before planDrinks uses them as sizes, which bounds the memory the
    // plan can take.
    for (const Share& share : sharesOf(cuisine)) {
        checkCount(level.*share.count);
    }
    int dishes = 0;
    for (const LevelData& line : level.currentLevelItemNeeded) {
        checkCount(line.itemQuantity);
        dishes += line.itemQuantity;
        // Checking the running sum at each line keeps it from overflowing: it is at most 2000 when
        // the check throws.
        checkCount(dishes);
    }
    // With 10 customers, 3 of them wanting only a drink, 7 dishes are enough. Soup and momo plans
    // may be longer than the customer count, hence the minimum: 8 soups with food for 5 customers
    // require 5 dishes.
    const auto diners = std::ranges::count_if(planDrinks(level, cuisine, customers), &DrinkProablity::wantsDish);
    require(dishes >= std::min(static_cast<int>(diners), customers), level, "has fewer dishes than customers for them");
}

}  // namespace

std::vector<DrinkProablity> planDrinks(const Level& level, EnumCusine cuisine, int customers, int specialCount,
                                       int specialDrinkId) {
    // Negative counts are raised to zero, since they would turn into huge unsigned sizes.
    std::vector<DrinkProablity> plan(std::max(specialCount, 0),
                                     {.isOnlySpecialdDrink = true, .specialDrinkID = specialDrinkId});
    for (const Share& share : sharesOf(cuisine)) {
        DrinkProablity record;
        record.*share.kind = true;
        plan.insert(plan.end(), std::max(level.*share.count, 0), record);
    }
    // Take 2 premium orders, 3 only drinks and 4 drinks with food. For 10 customers the 9 records
    // gain one plain dish; for 5, the drinks with food are cut. Soup and momo plans are only ever
    // lengthened.
    if (hasPlainDrinks(cuisine) || std::ssize(plan) < customers) {
        plan.resize(std::max(customers, 0));
    }
    return plan;
}

void checkLevel(const Level& level, EnumCusine cuisine, int slotCount) {
    const auto isSlot = [slotCount](int slot) { return slot >= 0 && slot < slotCount; };
    require(level.coinsRequiredForStars.size() >= starCount, level, "lacks its three star goals");
    require(level.foodItemUnlocksID == Level::unlocksNothing || isSlot(level.foodItemUnlocksID), level,
            "introduces a dish that the kitchen lacks");
    require(std::ranges::all_of(level.currentLevelItemNeeded, isSlot, &LevelData::itemID), level,
            "orders a dish that the kitchen lacks");
    // Applies to both dialects; in the new one it also limits the customers, who come one to a
    // line.
    require(std::ssize(level.currentLevelItemNeeded) <= mostCustomers, level, "has too many lines");
    // The new dialect carries drinks and sides on its lines, so the counts are not checked for it.
    if (!level.isNewXML) {
        checkCounts(level, cuisine);
    }
}

}  // namespace zestora
