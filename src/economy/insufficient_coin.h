#pragma once

#include "core/game/views.h"

namespace zestora {

/// Offers ways to the coins that an upgrade still needs.
class UIInsufficientCoin final : public ckUI::UIMonoProperty {
public:
    bool isAdShowUpgrade = false;

    void OnHide();
};

}  // namespace zestora
