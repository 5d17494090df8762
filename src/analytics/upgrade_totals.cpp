/*
 * Sums the upgrade records of the open cuisine by kind, then adds the three kinds to overall
 * figures. Nothing is cached, so each call reflects the records as they are.
 */
#include "analytics/upgrade_totals.h"

#include "core/game/game_controller.h"

namespace zestora {
namespace {

// Adds to what the two counters already hold, so they must start at 0. Records at 2 of 5 and 1 of
// 3 give 3 done of 8; an empty list changes nothing.
void addUp(const std::vector<PlayerData::ItemUpgrades>& records, int& done, int& available) {
    for (const auto& record : records) {
        done += record.upgradeLevel;
        available += record.maxLevel;
    }
}

}  // namespace

UpgradeTotals UpgradeTotals::SetAllUpgradeData() {
    const auto& cuisine = ckGameController::CuisineInfo();
    UpgradeTotals totals;
    addUp(cuisine.itemsUpgrade, totals.totalItemsUpgradeDone, totals.maxItemsUpgradeAvailable);
    addUp(cuisine.appliancesUpgrade, totals.totalApplianceUpgradeDone, totals.maxApplianceAvailable);
    addUp(cuisine.decorUpgrade, totals.totalDecorUpgradesDone, totals.maxDecorUpgradeAvailable);
    totals.totalOverallUpgradesDone =
        totals.totalItemsUpgradeDone + totals.totalApplianceUpgradeDone + totals.totalDecorUpgradesDone;
    totals.maxAllUpgradesAvailable =
        totals.maxItemsUpgradeAvailable + totals.maxApplianceAvailable + totals.maxDecorUpgradeAvailable;
    return totals;
}

}  // namespace zestora
