#pragma once

#include "core/game/views.h"

namespace zestora {

/// Hands out a festival reward.
class HoliRewardUnlockPopup final : public ckUI::UIMonoProperty {
public:
    void OnHide();
};

}  // namespace zestora
