#pragma once

#include "core/game/views.h"

namespace zestora {

/// Says that the supplies have run out.
class UIOutofSupplies final : public ckUI::UIMonoProperty {
public:
    void OnHide();
};

}  // namespace zestora
