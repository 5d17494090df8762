#pragma once

#include "core/game/views.h"

namespace zestora {

/// Explains the festival.
class HoliInfoPopup final : public ckUI::UIMonoProperty {
public:
    void OnHide();
};

}  // namespace zestora
