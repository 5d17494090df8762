#pragma once

#include "core/ports/online.h"
#include "engine/scene/component.h"
#include "online/point_name.h"

namespace zestora {

class AdsManager;
class NotificationManager;

/// The run-long way to rewarded videos and interstitials, and the cheap test of being online.
class ThirdPartyController final : public engine::Component, public ports::AdsPort {
public:
    using Callback = std::function<void()>;

    static void describe(formats::Fields<ThirdPartyController>& field);
    static engine::Ref<ThirdPartyController> Instance() { return _instance; }

    bool IsLive = true;  ///< switches logging and the log viewer off
    bool ifTestAdOn = false;
    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<engine::Object> reporter;  ///< the log viewer; gone on a device that is not a developer's
    int waitStep = 2;                      ///< real seconds before the one retry of a video that was not ready

    /// Whether there is a network at all. Sends nothing.
    static bool CheckInternetAvailibilty();

    /// Asks for a video two frames from now. Each callback may be empty and runs at most once: `closed` when the video
    /// goes, watched or not; `completed` half a second after a watched one; `failed` when none could be shown.
    /// None runs while the online flag is down, after a later request, or after a scene load. A request is ignored
    /// between a watched video and its `completed`.
    void ShowVideoAd(PointName placement, Callback closed, Callback completed, Callback failed);
    bool IsVideoAdLoaded() const;
    /// Shows one if it is ready. Screens ask `AdsDataValidator` instead.
    void ShowInterstitialAd();

    /// Starts measuring the load of the scene "Game".
    void StartRecording();

    static constexpr int dummyAdFailed = 0;
    static constexpr int dummyAdWatched = 1;
    static void ShowDummyAdCallbackPopup();
    /// The test popup's answer to the pending video.
    void DummyAdCallback(int actionNum);

    // What the ad service answers, through `AdsManager`.
    void onRewardedVideoCompleted();
    void onRewardedVideoClosed();
    void onRewardedVideoFailedToShow();
    void onRewardedVideoFailedToLoad() { onRewardedVideoFailedToShow(); }

private:
    struct Request {
        PointName _pointNameRef = PointName::NONE;
        Callback _rewardedVideoClosed;
        Callback _rewardedVideoCompleted;
        Callback _rewardedVideoFailedToLoad;
    };

    void onCreate() override;
    void onEnable() override;
    void start() override;

    void setForcedAdRules(const RemoteAdsData& rules) override;
    void setRewardedVideoWait(int /*waitTime*/, int step) override { waitStep = step; }
    void setVideoCoinLimit(int coins) override;

    engine::Routine requestVideo(Request request);
    engine::Routine CheckVideoAdAgain();
    engine::Routine GiveReward();
    engine::Routine reportShowFailure();
    void forgetRequest();
    void StopRecording();

    static inline engine::Ref<ThirdPartyController> _instance;

    std::shared_ptr<AdsManager> _adsManagerIS;
    Request pending;
    engine::RoutineHandle retry;
    bool isRewardedVideo = true;
    bool isVideoWatchedSuccessful = false;
    std::uint64_t groupHandle = 0;
    std::uint64_t eventHandle = 0;
};

}  // namespace zestora
