#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The daily reward.
class DailyRewardManager final : public UIBaseProperty {
public:
    bool isPickOneMore = false;

    void OnCloseButtonPress();
    void HUDButtonInteractable(bool isActive);
};

}  // namespace zestora
