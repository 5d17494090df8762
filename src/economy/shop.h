#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The older shop, with a coin page and a supply page.
class UIShop final : public UIBaseProperty {
public:
    int suppliesOnWatchVideoFirebase = 0;

    void ShowCoinShop();
    void ShowSupplyShop();
};

}  // namespace zestora
