#pragma once

#include "formats/fields.h"

namespace zestora {

/// The working values of an appliance, or of one of its upgrade steps.
struct Upgrades {
    int capacity = 0;        ///< how many of its places are open
    int processTime = 20;    ///< seconds until cooked
    int burningTime = 5;     ///< seconds from cooked until burnt; 0 where nothing burns
    int coinGeneration = 2;  ///< what a plain drink pays

    bool operator==(const Upgrades&) const = default;
    static void describe(formats::Fields<Upgrades>& field);
};

struct ApplianceData {
    int processID = 0;
    /// A station group shares this with its stations, and writes the player's step into it.
    std::shared_ptr<Upgrades> defaultValue = std::make_shared<Upgrades>();
    std::vector<Upgrades> upgrades;

    static void describe(formats::Fields<ApplianceData>& field);
};

/// One kitchen's tuning table.
struct ApplianceRemoteData {
    std::vector<ApplianceData> applianceData;

    static void describe(formats::Fields<ApplianceRemoteData>& field);
};

}  // namespace zestora
