#pragma once

#include "core/game/views.h"

namespace zestora {

/// Asks for a rating.
class UIRateUs final : public ckUI::UIMonoProperty {
public:
};

}  // namespace zestora
