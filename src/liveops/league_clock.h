#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace zestora {

/// Puts the daily caps back to zero at the first start that comes 24 hours or more after it last did.
class LeagueClock final : public engine::Component {
public:
    /// Checks after 2 s.
    engine::Routine CheckDataReset();
    void LeagueClockInit();
    /// A clock that was set back counts as a very long time.
    int GetIntervalsPassed() const;
    static void ResetValue();

private:
    static constexpr float msToWait = 86'400'000;

    std::uint64_t TimeLastReset = 0;  ///< ticks of local time
};

}  // namespace zestora
