/*
 * Carries video requests to `AdsManager` and brings the service's answers back to the callbacks of
 * the one pending request. `ShowVideoAd` starts `requestVideo`, which stores the request and
 * either shows a video or leaves it to `CheckVideoAdAgain`. Rewards and failures are reported
 * after a short delay, by `GiveReward` and `reportShowFailure`. A scene load drops the request and
 * whatever still waits on it.
 */
#include "online/third_party_controller.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/ports/screens.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "liveops/notification_manager.h"
#include "online/ads_data_validator.h"
#include "online/ads_manager.h"
#include "online/internet_checker.h"
#include "online/online_screens.h"
#include "platform/services.h"

namespace zestora {
namespace {

/// The service may report the close and the reward in either order; this lets both arrive.
constexpr float resultDelay = 0.5f;
constexpr int gameSceneIndex = 1;

// Empties the callback before running it, so a second report finds nothing to run. The function
// lives in `taken` meanwhile, so replacing the pending request cannot destroy it while it runs.
void runOnce(ThirdPartyController::Callback& callback) {
    if (const auto taken = std::exchange(callback, {})) {
        taken();
    }
}

}  // namespace

ENGINE_COMPONENT(ThirdPartyController);

void ThirdPartyController::describe(formats::Fields<ThirdPartyController>& field) {
    field("IsLive", &ThirdPartyController::IsLive);
    field("ifTestAdOn", &ThirdPartyController::ifTestAdOn);
    field("notificationManager", &ThirdPartyController::notificationManager);
    field("reporter", &ThirdPartyController::reporter);
}

void ThirdPartyController::onCreate() {
    // A false result ends the setup before the port is plugged or an ads manager is made.
    if (!becomeRunLong(*this, _instance)) {
        return;
    }
    ports::plug<ports::AdsPort>(*this);
    _adsManagerIS = std::make_shared<AdsManager>(*this);
    if (IsLive) {
        engine::setLoggingEnabled(false);
        if (reporter) {
            reporter->setActive(false);
        }
    }
    // An existing record is kept; a default one is made just when there is none.
    if (!ckGameController::playerDaya) {
        ckGameController::playerDaya = std::make_shared<PlayerData>();
    }
    DataLoaderController::instance().SetDataPath();
}

void ThirdPartyController::onEnable() {
    listen(engine::onSceneLoaded(), &ThirdPartyController::StopRecording);
    listen(engine::onSceneLoaded(), &ThirdPartyController::forgetRequest);
}

void ThirdPartyController::start() {
    _adsManagerIS->Init(IsLive);
}

bool ThirdPartyController::CheckInternetAvailibilty() {
    return platform::services().connectivity.reachable();
}

bool ThirdPartyController::IsVideoAdLoaded() const {
    return _adsManagerIS->IsRewardedVideoAvailable();
}

void ThirdPartyController::ShowVideoAd(PointName placement, Callback closed, Callback completed, Callback failed) {
    // The reward that is on its way would go to this request, and under its video.
    if (isVideoWatchedSuccessful) {
        return;
    }
    // The order must match the fields of `Request`. The three callbacks share one type, so the
    // compiler would not notice a swap.
    startRoutine(requestVideo({placement, std::move(closed), std::move(completed), std::move(failed)}));
}

// The request stays in the routine until it has passed the checks, so a refused one leaves the
// earlier pending request untouched. Refusal for a missing placement or for being offline runs no
// callback, not even the one for failure.
engine::Routine ThirdPartyController::requestVideo(Request request) {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    const std::string name = formats::enumName(request._pointNameRef);
    analytics().SetOnlineVideoAdRequest(name);
    if (request._pointNameRef == PointName::NONE) {
        engine::log("Show Video Ad Fails, Basic Info Not Defined  : {}", name);
        co_return;
    }
    if (!InternetChecker::isInternetAvailable) {
        engine::log("No Internet");
        co_return;
    }
    pending = std::move(request);
    isRewardedVideo = true;
    if (IsVideoAdLoaded()) {
        analytics().SetOnlineVideoAdShown(name);
        _adsManagerIS->ShowRewardAds(pending._pointNameRef);
    } else {
        // An earlier wait would otherwise wake up and act on the request that has just been
        // stored.
        retry.stop();
        retry = startRoutine(CheckVideoAdAgain());
    }
}

// Looks once more after `waitStep` real seconds, 2 by default, and then either shows the video or
// reports the failure.
engine::Routine ThirdPartyController::CheckVideoAdAgain() {
    ports::screens().showLoadingSpinner(true);
    // Real time, since the continue offer asks while the game stands still.
    co_await engine::realSeconds(static_cast<float>(waitStep));
    ports::screens().showLoadingSpinner(false);
    if (IsVideoAdLoaded()) {
        _adsManagerIS->ShowRewardAds(pending._pointNameRef);
    } else {
        runOnce(pending._rewardedVideoFailedToLoad);
    }
}

void ThirdPartyController::onRewardedVideoCompleted() {
    engine::log("Ad Rewarded Video Completed");
    // The flag marks a reward as owed until `GiveReward` takes it, and `ShowVideoAd` refuses
    // requests for as long.
    isVideoWatchedSuccessful = true;
    startRoutine(GiveReward());
}

// Starts `GiveReward` as well, because the reward may be reported just after the close. The
// closing callback itself does not wait.
void ThirdPartyController::onRewardedVideoClosed() {
    startRoutine(GiveReward());
    runOnce(pending._rewardedVideoClosed);
}

void ThirdPartyController::onRewardedVideoFailedToShow() {
    engine::log("The rewarded video failed to show");
    startRoutine(reportShowFailure());
}

// Both reports start this routine, and the first to wake with the flag set takes it. With the
// close at 0 s and the reward at 0.3 s, the close's routine pays at 0.5 s and the reward's finds
// nothing at 0.8 s.
engine::Routine ThirdPartyController::GiveReward() {
    co_await engine::realSeconds(resultDelay);
    if (std::exchange(isVideoWatchedSuccessful, false)) {
        runOnce(pending._rewardedVideoCompleted);
    } else {
        engine::log("In GiveReward but video sucessful false");
    }
}

engine::Routine ThirdPartyController::reportShowFailure() {
    co_await engine::realSeconds(resultDelay);
    // While the retry is waiting, the outcome is left to it: it will show a video or report the
    // failure itself.
    if (!retry.isRunning()) {
        runOnce(pending._rewardedVideoFailedToLoad);
    }
}

// Stopping the routines also stops a `GiveReward` that would have cleared the flag. It must be
// cleared here, or `ShowVideoAd` would go on refusing requests.
void ThirdPartyController::forgetRequest() {
    stopAllRoutines();
    pending = {};
    isVideoWatchedSuccessful = false;
}

void ThirdPartyController::ShowInterstitialAd() {
    // Makes `DummyAdCallback` ignore the test popup's answer, which would otherwise run the
    // callbacks of a video request.
    isRewardedVideo = false;
    analytics().SetOnlineForceAdRequest();
    if (_adsManagerIS->IsInterstitialReady()) {
        _adsManagerIS->ShowInterstitialAds();
        analytics().SetOnlineForceAdViewed();
    } else {
        analytics().SetOnlineForceAdFailed();
    }
}

void ThirdPartyController::ShowDummyAdCallbackPopup() {
    onlineScreens::showTestAd();
}

void ThirdPartyController::DummyAdCallback(int actionNum) {
    // Other action numbers, and answers given during an interstitial, change nothing.
    if (isRewardedVideo && (actionNum == dummyAdWatched || actionNum == dummyAdFailed)) {
        runOnce(actionNum == dummyAdWatched ? pending._rewardedVideoCompleted : pending._rewardedVideoFailedToLoad);
    }
}

// Keeps both handles, since `StopRecording` needs them to end the same measurement.
void ThirdPartyController::StartRecording() {
    platform::Performance& performance = platform::services().performance;
    groupHandle = performance.startLoadingGroup();
    eventHandle = performance.startLoadingEvent(gameSceneIndex);
}

void ThirdPartyController::StopRecording() {
    engine::logError("scene {}", engine::sceneName());
    // Loads of other scenes leave the measurement running.
    if (engine::sceneName() == "Game") {
        platform::Performance& performance = platform::services().performance;
        performance.stopLoadingEvent(eventHandle);
        performance.stopLoadingGroup(groupHandle);
    }
}

void ThirdPartyController::setForcedAdRules(const RemoteAdsData& rules) {
    // Without a validator the rules are not kept for later.
    if (AdsDataValidator::instance) {
        AdsDataValidator::instance->remoteAdsData = rules;
        AdsDataValidator::instance->PrintObject();
    }
}

void ThirdPartyController::setVideoCoinLimit(int coins) {
    onlineScreens::setVideoCoinLimit(coins);
}

}  // namespace zestora
