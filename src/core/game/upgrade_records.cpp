/*
 * Looks up, raises and totals the upgrade records of the current cuisine's ingredients, appliances
 * and decor, and chooses the table that can replace an appliance's own upgrades. Lookups return
 * pointers into the cuisine's record lists, so a change through them changes the player's data. In
 * the festival cuisine, GetItemUpgrade and the two-argument GetApplianceUpgrade first raise the
 * levels of all records of their kind, so reading there also writes. SetApplianceRemoteData has
 * setApplianceData pick the table anew on each call before it searches for a matching entry.
 */
#include "core/config/appliance_data.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"
#include "core/records/steps.h"
#include "engine/base/log.h"

#include <cmath>

namespace zestora {

namespace {

using Records = std::vector<PlayerData::ItemUpgrades>;

/// What `GetMaxUpgrade` answers for an ingredient that the player has not met.
constexpr int unknownMaxUpgrade = 5;

bool isFestival() {
    return ckGameController::currentGameCusine == EnumCusine::SpecialEventCuisine;
}

// Null means that the id has no record. The pointer stays valid only until its list grows.
PlayerData::ItemUpgrades* find(Records& records, int id) {
    const auto found = std::ranges::find(records, id, &PlayerData::ItemUpgrades::itemID);
    return found == records.end() ? nullptr : &*found;
}

void increment(Records& records, int id) {
    if (PlayerData::ItemUpgrades* record = find(records, id)) {
        ++record->upgradeLevel;
    }
}

// All records are summed first and the share is rounded up, so 1 step of 3 gives 34. A list with
// nothing to buy gives 0 instead of dividing by zero.
int percentageOf(const Records& records) {
    int bought = 0;
    int available = 0;
    for (const PlayerData::ItemUpgrades& record : records) {
        bought += record.upgradeLevel;
        available += record.maxLevel;
    }
    if (available == 0) {
        return 0;
    }
    return static_cast<int>(std::ceil(static_cast<float>(bought) / static_cast<float>(available) * 100));
}

}  // namespace

PlayerData::ItemUpgrades* ckGameController::GetItemUpgrade(int id) {
    if (isFestival()) {
        upgradeAllFood();
    }
    return find(CuisineInfo().itemsUpgrade, id);
}

const Upgrade& ckGameController::ownedFoodStep(int rawId) {
    const PlayerData::ItemUpgrades* record = GetItemUpgrade(rawId);
    // An ingredient without a record counts as level 0.
    return stepAt(LevelConfigure::getRawItem(rawId)->levelUpgrade, record != nullptr ? record->upgradeLevel : 0);
}

PlayerData::ItemUpgrades* ckGameController::GetApplianceUpgrade(int id) {
    return find(CuisineInfo().appliancesUpgrade, id);
}

PlayerData::ItemUpgrades* ckGameController::GetApplianceUpgrade(int id, int maxLevel) {
    if (isFestival()) {
        upgradeAllAppliance(maxLevel);
    }
    PlayerData::ItemUpgrades* record = GetApplianceUpgrade(id);
    if (record != nullptr) {
        // percentageOf divides by the sum of these limits, so the appliance percentage follows
        // what callers pass here.
        record->maxLevel = maxLevel;
    }
    return record;
}

PlayerData::ItemUpgrades* ckGameController::GetDecorUpgrade(int id) {
    return find(CuisineInfo().decorUpgrade, id);
}

void ckGameController::IncrementApplianceUpgrade(int id) {
    increment(CuisineInfo().appliancesUpgrade, id);
}

void ckGameController::IncrementFoodUpgrade(int id) {
    increment(CuisineInfo().itemsUpgrade, id);
}

void ckGameController::IncrementDecorUpgrade(int id) {
    increment(CuisineInfo().decorUpgrade, id);
}

int ckGameController::getAppliancesUpgradePercentage() {
    return percentageOf(CuisineInfo().appliancesUpgrade);
}

int ckGameController::getFoodUpgradePercentage() {
    return percentageOf(CuisineInfo().itemsUpgrade);
}

int ckGameController::getDecoreUpgradePercentage() {
    return percentageOf(CuisineInfo().decorUpgrade);
}

void ckGameController::upgradeAllAppliance(int MaxLevel) {
    for (PlayerData::ItemUpgrades& record : CuisineInfo().appliancesUpgrade) {
        record.upgradeLevel = MaxLevel;
    }
}

void ckGameController::upgradeAllFood() {
    for (PlayerData::ItemUpgrades& record : CuisineInfo().itemsUpgrade) {
        record.upgradeLevel = GetMaxUpgrade(record.itemID);
    }
}

int ckGameController::GetMaxUpgrade(int rawItemId) {
    if (!ListOperation::contains(CuisineInfo().rawItemIds, rawItemId)) {
        return unknownMaxUpgrade;
    }
    // Levels count from 0, so an ingredient with 4 steps has a highest level of 3. The size is
    // made an int before 1 is taken off, as an unsigned 0 would wrap round.
    return static_cast<int>(LevelConfigure::getRawItem(rawItemId)->levelUpgrade.size()) - 1;
}

void ckGameController::setApplianceList() {
    PlayerData::CuisineData& cuisine = CuisineInfo();
    for (const PlayerData::ItemUpgrades& record : cuisine.appliancesUpgrade) {
        ListOperation::addOnce(cuisine.listPIdsIntroduced, record.itemID);
    }
    setRawItemList();
}

void ckGameController::setRawItemList() {
    // In the Northern cuisine, source and target are the same list. Each id is already in it, so
    // nothing is added and the list doesn't grow under the loop.
    for (int id : playerDaya->CuisinData.at(cuisineIndex(EnumCusine::Northen)).rawItemIds) {
        ListOperation::addOnce(CuisineInfo().rawItemIds, id);
    }
}

void ckGameController::setApplianceData() {
    engine::log("SETAPPLIANCE DATA :: {}", formats::enumName(currentGameCusine));
    const ckFireCompleteTask& store = *ckFireCompleteTask::instance;
    // A cuisine not named here, such as the Northern or the festival one, uses the Northern table.
    switch (currentGameCusine) {
    case EnumCusine::Southern:
        applianceRemoteData =
            DataConst::isNewSouthernKitchen() ? store.applianceRemoteSouthNew : store.applianceRemoteSouth;
        break;
    case EnumCusine::Coastal: applianceRemoteData = store.applianceRemoteCostal; break;
    case EnumCusine::IndoChiense: applianceRemoteData = store.applianceRemoteChinese; break;
    default: applianceRemoteData = store.applianceRemoteNorth; break;
    }
}

// defaultValue and upgrades come in with the caller's own values and keep them when there is no
// table or no usable entry.
void ckGameController::SetApplianceRemoteData(int processID, std::shared_ptr<Upgrades>& defaultValue,
                                              std::vector<Upgrades>& upgrades) {
    setApplianceData();
    engine::log("SetApplianceRemoteData :: {}", processID);
    if (!applianceRemoteData) {
        return;
    }
    // The last entry wins: the old Southern table lists its spice mixer twice.
    for (const ApplianceData& entry : applianceRemoteData->applianceData) {
        // An entry counts only with both parts present, so a default from the table is never
        // paired with the caller's own upgrades.
        if (entry.processID == processID && entry.defaultValue && !entry.upgrades.empty()) {
            engine::log("UPDATE processID :: {}", processID);
            defaultValue = entry.defaultValue;
            upgrades = entry.upgrades;
        }
    }
}

}  // namespace zestora
