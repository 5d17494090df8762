#pragma once

#include "ui/framework/base_property.h"

namespace engine {
class Button;
}

namespace zestora {

class UIUpgradeCard;

/// The screen on which upgrades are bought.
class UIMarket final : public UIBaseProperty {
public:
    engine::Ref<engine::Object> applianceMarket;
    engine::Ref<engine::Object> foodMarket;
    engine::Ref<engine::Object> decorMarket;
    engine::Ref<engine::Button> applianceBtn;
    engine::Ref<engine::Button> foodbutn;
    engine::Ref<engine::Button> decorbutn;
    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<UIUpgradeCard>> AppliancesCards;
    std::vector<engine::Ref<UIUpgradeCard>> FoodCards;
    std::vector<engine::Ref<UIUpgradeCard>> DecorCards;
};

}  // namespace zestora
