#pragma once

#include "online/point_name.h"

namespace zestora {

class ThirdPartyController;

/// The thin layer between the facade and the ad service: it shows ads, and passes the service's events on.
class AdsManager {
public:
    /// The facade owns the adapter.
    explicit AdsManager(ThirdPartyController& facade) : _thirdPartyInstance(facade) {}

    /// Starts the service and loads the first ads. Its events are heard for as long as the facade lives.
    void Init(bool isLive);

    bool IsRewardedVideoAvailable() const;
    bool IsInterstitialReady() const;
    /// Both only log when no ad is ready.
    void ShowRewardAds(PointName placement) const;
    void ShowInterstitialAds() const;

private:
    ThirdPartyController& _thirdPartyInstance;
};

/// The placement identifiers of the settings.
namespace PlacementIdHolder {
/// The test identifier while the facade's `ifTestAdOn` is set, else the live one.
const std::string& ID();
}  // namespace PlacementIdHolder

}  // namespace zestora
