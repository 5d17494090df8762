#pragma once

#include "engine/scene/component.h"

namespace zestora {

struct RemoteCrosspromo;

/// Applies the remote store's values to the scene "Game" when it starts. A missing or malformed value is logged and
/// leaves the scene's own in place.
class ckRemoteDataController final : public engine::Component {
public:
    static inline engine::Ref<ckRemoteDataController> instance;

    int videoAdGemReward = 0;  ///< for the HUD's gem video
    bool isRemoteVideoAdGemButtonEnabled = false;
    bool isRemotePowerUpOnNoVideoEnabled = false;

    void SetRemoteData();
    /// Reads the five kitchens' appliance tables into the store.
    static void getApplianceData();
    /// Downloads the cross-promotion picture for the home screen, if one is configured.
    void setCrossPromoData();
    static void getRateUsDataFromRemote();

private:
    void onCreate() override;
    void start() override;
    void applyGemVideoButton();
    void SetImageInUrl(const RemoteCrosspromo& promotion);
    void FetchServerImage(const std::string& address);
};

}  // namespace zestora
