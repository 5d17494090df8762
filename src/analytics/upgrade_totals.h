#pragma once

namespace zestora {

/// How far the open cuisine is upgraded, in steps: done against available, per kind and overall.
struct UpgradeTotals {
    int totalItemsUpgradeDone = 0;
    int maxItemsUpgradeAvailable = 0;
    int totalApplianceUpgradeDone = 0;
    int maxApplianceAvailable = 0;
    int totalDecorUpgradesDone = 0;
    int maxDecorUpgradeAvailable = 0;
    int totalOverallUpgradesDone = 0;
    int maxAllUpgradesAvailable = 0;

    /// Adds up the open cuisine's upgrade records; recomputed before every event that reports upgrades.
    static UpgradeTotals SetAllUpgradeData();
};

}  // namespace zestora
