#include "analytics/upgrade_totals.h"

#include "core/game/game_controller.h"

namespace zestora {
namespace {

UpgradeTotals::Steps sumOf(const std::vector<PlayerData::ItemUpgrades>& records) {
    UpgradeTotals::Steps steps;
    for (const auto& record : records) {
        steps.done += record.upgradeLevel;
        steps.available += record.maxLevel;
    }
    return steps;
}

}  // namespace

UpgradeTotals UpgradeTotals::ofOpenCuisine() {
    const auto& cuisine = ckGameController::CuisineInfo();
    return {sumOf(cuisine.itemsUpgrade), sumOf(cuisine.appliancesUpgrade), sumOf(cuisine.decorUpgrade)};
}

}  // namespace zestora
