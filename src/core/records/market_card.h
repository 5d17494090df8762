#pragma once

#include "engine/draw/sprite.h"
#include "formats/fields.h"

namespace zestora {

enum class UpgradeCardType { FoodUpgrade, ApplianceUpgrade, DecorUpgrade };
FORMATS_ENUM(UpgradeCardType, FoodUpgrade, ApplianceUpgrade, DecorUpgrade);

/// What a step improves.
enum class Enum_Market_Card_Detail {
    UnlockAdditionalStaion,
    SpeedUpCooking,
    MoreCoinsOnServe,
    IncreaseCustomerPatience,
    BurnTime
};
FORMATS_ENUM(Enum_Market_Card_Detail, UnlockAdditionalStaion, SpeedUpCooking, MoreCoinsOnServe,
             IncreaseCustomerPatience, BurnTime);

/// One step of an appliance in the market.
struct MarketUpgrade {
    std::string stDetails;  ///< a label for authors
    int icost = 0;
    bool isVidAdUpgrade = false;
    Enum_Market_Card_Detail CardType = Enum_Market_Card_Detail::UnlockAdditionalStaion;

    static void describe(formats::Fields<MarketUpgrade>& field);
};

/// One appliance in the market.
struct MarketCard {
    int id = 0;
    int iActiveLvl = 0;  ///< shown from this many levels played; 0: once the appliance is introduced
    std::string stName;
    engine::Sprite spImage;
    std::vector<MarketUpgrade> upgrades;

    static void describe(formats::Fields<MarketCard>& field);
};

}  // namespace zestora
