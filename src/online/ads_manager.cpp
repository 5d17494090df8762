/*
 * Connects the ad service to the facade. Init starts the service, passes the rewarded video's
 * events on and keeps an interstitial loading; the show methods ask for readiness before they hand
 * over to the service.
 */
#include "online/ads_manager.h"

#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "online/third_party_controller.h"
#include "platform/services.h"

namespace zestora {
namespace {

platform::Ads& service() {
    return platform::services().ads;
}

}  // namespace

void AdsManager::Init(bool isLive) {
    engine::log("{} build ads setup", isLive ? "Live" : "Dev");
    platform::Ads& ads = service();
    ads.init(platform::services().settings.ads.key);

    // The handlers capture the facade rather than this adapter, in step with the subscriptions,
    // which are tied to the facade too.
    ThirdPartyController& facade = _thirdPartyInstance;
    ads.rewarded.subscribe(facade, [&facade] { facade.onRewardedVideoCompleted(); });
    ads.closed.subscribe(facade, [&facade] { facade.onRewardedVideoClosed(); });
    ads.showFailed.subscribe(facade, [&facade] { facade.onRewardedVideoFailedToShow(); });
    // An interstitial is used up once shown, so the next one is requested here; a failed showing
    // also leads to a new request.
    ads.interstitialShown.subscribe(facade, [] { service().loadInterstitial(); });
    ads.interstitialShowFailed.subscribe(facade, [] {
        engine::log("The interstitial failed to show");
        service().loadInterstitial();
    });
    engine::log("Event set");
    ads.loadInterstitial();
}

bool AdsManager::IsRewardedVideoAvailable() const {
    return service().rewardedReady();
}

bool AdsManager::IsInterstitialReady() const {
    return service().interstitialReady();
}

void AdsManager::ShowRewardAds(PointName placement) const {
    if (!IsRewardedVideoAvailable()) {
        engine::log("No rewarded video is ready");
        // No event is raised from here, so a caller that waits for a result must ask
        // IsRewardedVideoAvailable first.
        return;
    }
    ++ckGameController::playerDaya->totalRVadsWatched;
    engine::log("showing ads ");
    service().showRewarded(formats::enumName(placement));
}

void AdsManager::ShowInterstitialAds() const {
    if (!IsInterstitialReady()) {
        engine::log("No interstitial is ready");
        return;
    }
    service().showInterstitial();
}

const std::string& PlacementIdHolder::ID() {
    // A reference into the settings, as the function returns one and must not refer to a local
    // copy.
    const auto& placements = platform::services().settings.ads.placements;
    return ThirdPartyController::Instance()->ifTestAdOn ? placements.androidTest : placements.androidLive;
}

}  // namespace zestora
