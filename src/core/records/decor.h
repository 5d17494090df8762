#pragma once

#include "core/level/data_const.h"
#include "engine/draw/sprite.h"

namespace zestora {

/// One step of a decor piece. Step 0 is the look that the player starts with.
struct DecorUpgrade {
    engine::Sprite iconSprite;
    engine::Sprite cardSprite;  ///< for the market, where the piece is too long to show whole
    int levelAvailableOn = 0;
    int coinCost = 0;
    int patienceLevelPercentIncrease = 0;
    bool isUpgradableViaVid = false;

    static void describe(formats::Fields<DecorUpgrade>& field);
};

struct UIDecorUpgrades {
    std::string DecorName;
    DataConst::enDecor type = DataConst::enDecor::Table;
    std::vector<DecorUpgrade> upgrades;

    static void describe(formats::Fields<UIDecorUpgrades>& field);
};

}  // namespace zestora
