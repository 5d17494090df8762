#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Puts the daily caps back to zero every 24 hours.
class LeagueClock final : public engine::Component {
public:
    engine::Routine CheckDataReset();
};

}  // namespace zestora
