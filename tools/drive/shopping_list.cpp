/*
 * Decides which upgrade to buy next in the open kitchen and how much of its upgrades is already
 * owned. The constructor fills the price ladders first and then the advice, because each piece of
 * advice looks up its ware in the ladders. Afterwards next and percentBought only read these and
 * the holdings they are given, such as those from currentHoldings. Throughout, the index into a
 * price list is the step that the price leads to, so entry 0 is never paid for.
 */
#include "drive/shopping_list.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "economy/recommended_map.h"
#include "engine/base/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace drive {

using namespace zestora;

namespace {

// The pointer to member lets one loop serve three record types whose price fields have different
// names. The order is kept, since the position is the step.
template <class Step>
std::vector<int> pricesOf(const std::vector<Step>& steps, int Step::*price) {
    std::vector<int> prices;
    prices.reserve(steps.size());
    for (const Step& step : steps) {
        prices.push_back(step.*price);
    }
    return prices;
}

int firstLevelNeeding(int process, const Kitchen& kitchen) {
    // The last level is the fallback when no dish needs the process. With dishes that unlock at
    // levels 4 and 9 the result is 4.
    int first = kitchen.levelCount;
    for (const auto& dish : CusineData::load(kitchen.catalogue).foodListObject) {
        if (std::ranges::count(dish->processIds, process) > 0) {
            first = std::min(first, dish->unlocksInLevel);
        }
    }
    return first;
}

int stepOf(const Holdings& holdings, const Ware& ware) {
    const auto held = holdings.find(ware);
    // A ware without a record is at step 0, so the first step to buy for it is 1.
    return held != holdings.end() ? held->second : 0;
}

}  // namespace

Holdings currentHoldings() {
    const PlayerData::CuisineData& progress = ckGameController::CuisineInfo();
    Holdings holdings;
    for (const auto& [kind, records] : {std::pair{UpgradeCardType::FoodUpgrade, &progress.itemsUpgrade},
                                        {UpgradeCardType::ApplianceUpgrade, &progress.appliancesUpgrade},
                                        {UpgradeCardType::DecorUpgrade, &progress.decorUpgrade}}) {
        for (const PlayerData::ItemUpgrades& record : *records) {
            // The kind is part of the key, so an appliance and an ingredient with the same id stay
            // apart.
            holdings[{kind, record.itemID}] = record.upgradeLevel;
        }
    }
    return holdings;
}

ShoppingList::ShoppingList(const Kitchen& kitchen) {
    // For a festival both lists stay empty: next then returns nothing and percentBought gives 0.
    if (!kitchen.isFestival()) {
        addLadders(kitchen);
        addAdvice(kitchen);
    }
}

void ShoppingList::addLadders(const Kitchen& kitchen) {
    for (const MarketCard& card :
         engine::loadData<std::vector<MarketCard>>(fmt::format("market/{}.json", kitchen.name))) {
        ladders[{UpgradeCardType::ApplianceUpgrade, card.id}] = {
            card.iActiveLvl > 0 ? card.iActiveLvl : firstLevelNeeding(card.id, kitchen),
            pricesOf(card.upgrades, &MarketUpgrade::icost)};
    }
    // These items and the decor below come from the game's global state and not from the argument,
    // which is why the kitchen has to be the open one.
    for (const auto& raw : LevelConfigure::getRawItems()) {
        ladders[{UpgradeCardType::FoodUpgrade, raw->rawItemId}] = {raw->levelUpgrade.at(0).availableOnLevel,
                                                                   pricesOf(raw->levelUpgrade, &Upgrade::upgradeCost)};
    }
    for (const UIDecorUpgrades& piece : ckKitchenControllerBase::instance->decorUpgrades) {
        ladders[{UpgradeCardType::DecorUpgrade, static_cast<int>(piece.type)}] = {
            piece.upgrades.at(0).levelAvailableOn, pricesOf(piece.upgrades, &DecorUpgrade::coinCost)};
    }
}

void ShoppingList::addAdvice(const Kitchen& kitchen) {
    const auto all = engine::loadData<RecommendedMapList>("config/RecommendData.json");
    // The map below points into this object, so it must live until the loop is done.
    const std::map<std::string_view, const RecommendedMapList::Entries*> byKitchen{
        {"north", &all.NorthRecommendList},
        {"south", &all.SouthRecommendList},
        {"south2", &all.South2RecommendList},
        {"coastal", &all.CoastalRecommendList},
        {"indochina", &all.IndoChinaRecommendList}};
    for (const RecommendedMap& entry : byKitchen.at(kitchen.name)->value()) {
        const Ware ware{static_cast<UpgradeCardType>(entry.type), entry.ID};
        // The later of the two levels counts: advice for level 5 on a ware sold from level 8 waits
        // until 8. A ware without a ladder makes at() throw.
        advice.push_back({std::max(entry.iLevelNum, ladders.at(ware).firstLevel), ware, entry.iSujectUpgradeLvl});
    }
}

std::optional<ShoppingList::Purchase> ShoppingList::next(const Holdings& holdings, int levelsWon) const {
    std::optional<Purchase> cheapest;
    for (const Advice& each : advice) {
        const int nextStep = stepOf(holdings, each.ware) + 1;
        // Advice reaches up to its step. With advice for step 2 and step 1 held, the price at
        // index 2 is considered; once step 2 is held, the advice is used up.
        if (each.firstLevel <= levelsWon && nextStep <= each.step) {
            const int price = ladders.at(each.ware).prices.at(static_cast<std::size_t>(nextStep));
            // On equal prices the earlier advice stays. The player's money is not looked at, so
            // the result may be something to save for.
            if (!cheapest || price < cheapest->price) {
                cheapest = Purchase{each.ware, price};
            }
        }
    }
    return cheapest;
}

int ShoppingList::percentBought(const Holdings& holdings) const {
    std::int64_t spent = 0;
    std::int64_t total = 0;
    for (const auto& [ware, ladder] : ladders) {
        const auto firstPaid = ladder.prices.begin() + 1;
        // With prices 0, 100 and 300 and step 1 held, 100 of 400 is spent, which gives 25. A held
        // step must not be beyond the ladder's last index.
        spent += std::accumulate(firstPaid, firstPaid + stepOf(holdings, ware), 0);
        total += std::accumulate(firstPaid, ladder.prices.end(), 0);
    }
    // The division drops the fraction, so 100 appears only when everything is bought.
    return total > 0 ? static_cast<int>(spent * 100 / total) : 0;
}

}  // namespace drive
