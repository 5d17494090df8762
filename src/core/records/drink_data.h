#pragma once

#include "engine/draw/sprite.h"
#include "formats/fields.h"

namespace zestora {

/// One drink of a kitchen, or the premium item of its power-up table.
struct UIDrinkData {
    std::string Name;
    int id = 0;
    engine::Sprite icon;      ///< the glass
    engine::Sprite showIcon;  ///< in slots and popups
    bool isSpecialDrink = false;
    int coins = 0;
    int PercentOfCustomerIncrease = 0;  ///< a premium item's extra customers, as a share of the level's
    int MininimAdditon = 0;             ///< and the least number of them

    static void describe(formats::Fields<UIDrinkData>& field);
};

}  // namespace zestora
