#pragma once

#include "core/game/cuisine.h"
#include "core/ports/plug.h"
#include "core/ports/screen_events.h"

namespace zestora::ports {

/// Analytics. Gameplay keeps its counters, and the level-end event reads them.
class ReportsPort {
public:
    /// The rest of the launch event is in the player's record.
    struct Launch {
        int overallLevel = 0;
        std::string userId;
        int cuisinesUnlocked = 0;
    };

    /// The cuisine's ad counters are in its record.
    struct CuisineCompletion {
        EnumCusine cuisine = EnumCusine::Northen;
        int daysSinceInstall = 0;
        int daysSinceUnlock = 0;
        int totalStars = 0;
    };

    virtual ~ReportsPort() = default;

    formats::DateTime levelStartTime;  ///< local
    int ItemBurenCount = 0;            ///< cleared when a level loads
    int ItemTrashCount = 0;            ///< cleared when a level loads
    int totalFoodburnt = 0;            ///< cleared by the level-end event
    int trashPenalty = 0;              ///< coins, as a positive number; cleared by the level-end event

    /// The service's dependency check succeeded. Remote values are not applied without it.
    virtual bool isReady() const { return true; }

    /// Sends one of the `Screens`.
    virtual void reportScreen(std::string_view /*name*/) {}
    virtual void reportLoadingTime(int /*seconds*/) {}
    virtual void reportLaunch(const Launch& /*launch*/) {}
    virtual void reportFirstLaunch(const std::string& /*date*/) {}
    virtual void reportVariant(const std::string& /*abTestVariantName*/) {}
    virtual void reportEarlyUnlock(int /*overallLevel*/, const std::string& /*cuisineName*/, int /*gems*/) {}
    virtual void reportCuisineComplete(const CuisineCompletion& /*completion*/) {}

    /// Makes a new frame-rate audit, at each start of the scene "Game".
    virtual void startFrameRateAudit() {}
};

inline ReportsPort& reports() {
    return get<ReportsPort>();
}

}  // namespace zestora::ports
