#pragma once

#include "core/records/ads_rules.h"
#include "engine/scene/component.h"

#include <map>

namespace zestora {

/// Decides, from the remote rules and this scene's visits, whether a point of the game shows a forced ad.
class AdsDataValidator final : public engine::Component {
public:
    static inline engine::Ref<AdsDataValidator> instance;

    RemoteAdsData remoteAdsData;  ///< the built-in rules, until the remote ones are applied

    /// Counts the visit if it passes the gates, and shows an ad at every `frequency`-th.
    void ShowForcedAds(InterstitialPointName point);
    /// Writes each entry's `pointName`.
    void PrintObject();

    /// The last cuisine with a completed level, counted from 1.
    static int GetMaxedCuisinePlayed();
    /// The highest completed level within the latest cuisine that has one.
    static int GetMaxLevelPlayed();

private:
    void onCreate() override;

    std::map<InterstitialPointName, int> visitCount;
};

}  // namespace zestora
