#pragma once

#include "core/level/items.h"
#include "core/level/level.h"

namespace zestora {

/// One customer's order. Neither `item` nor `comboItem` is ever null: `isComboitem` says which one counts.
struct iObjects {
    std::shared_ptr<ckItem> item = std::make_shared<ckItem>();
    std::shared_ptr<ckComboItem> comboItem = std::make_shared<ckComboItem>();
    bool isComboitem = false;
    bool hasAddOn = false;
    int coastal_AddOn = CoastalSide::None;
    bool isSalad = false;
    bool isRice = false;
    std::optional<DrinkProablity> drinkProablityREF;  ///< new dialect only
};

}  // namespace zestora
