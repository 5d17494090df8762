/*
 * Reports what becomes of video ads and forced ads, from the request to the end. Each report
 * starts from the player's progress; `video` adds the screen and any rewards. Reports go out
 * through `sendToBoth`, apart from the completion with a typed reward, which uses `sendAndList`.
 * Online completions also record their rewards as sourced, and the `reportVideo` methods choose
 * between the online and the offline event.
 */
#include "analytics/analytics_manager.h"
#include "analytics/screen_readings.h"
#include "online/internet_checker.h"
#include "ui/framework/reward_records.h"

namespace zestora {
namespace {

using P = EventParameter;

/// Ad events tell of the player's overall progress, not of the open level.
EventData progress() {
    return {{P::Cuisine_Number, ckAnalyticsManager::GetMaxedCuisinePlayed()},
            {P::Level_Number, ckAnalyticsManager::GetPlayerLevel()}};
}

EventData video(const EventValue& screenName, const EventData& rewards = {}) {
    EventData data = progress();
    // The screen goes to the front and the rewards to the end, giving screen, cuisine, level,
    // rewards.
    data.emplace(data.begin(), P::Screen_Name, screenName);
    data.insert(data.end(), rewards.begin(), rewards.end());
    return data;
}

EventData rewards(const EventValue& coins, const EventValue& gems, const EventValue& powerUps,
                  const EventValue& supplies) {
    return {{P::Source_Coins, coins},
            {P::Source_Gems, gems},
            {P::Source_PowerUP, powerUps},
            {P::Source_Supplies, supplies}};
}

}  // namespace

void ckAnalyticsManager::sendToBoth(EventName::Name eventName, const EventData& data) const {
    setEvent(eventName, data);
    LogSocialAppEvent(eventName, data);
}

void ckAnalyticsManager::SetOnlineVideoAdRequest(Value screenName) const {
    sendToBoth(EventName::Online_Video_Ad_Requested, video(screenName));
}

void ckAnalyticsManager::SetOnlineVideoAdShown(Value screenName) const {
    sendToBoth(EventName::Online_Video_Ad_Shown, video(screenName));
}

void ckAnalyticsManager::SetOnlineVideoAdComplete(Value screenName, Value source_Coins, Value source_gems,
                                                  Value source_powerup, Value supply, Value powerupName) const {
    sendToBoth(EventName::Online_Video_Ad_Completed,
               video(screenName, rewards(source_Coins, source_gems, source_powerup, supply)));
    // These calls repeat the rewards one by one with the screen they came from, and they run for a
    // reward of 0 too.
    CoinSourced(source_Coins, screenName);
    GemSourced(source_gems, screenName);
    SuppplySourced(supply, screenName);
    PowerUpSourced(source_powerup, powerupName, screenName);
}

// Unlike the online completion, this carries coins and gems alone and records nothing as sourced.
void ckAnalyticsManager::SetOfflineVideoAdComplete(Value screenName, Value source_Coins, Value source_gems) const {
    sendToBoth(EventName::Offline_Video_Ad_Completed,
               video(screenName, {{P::Source_Coins, source_Coins}, {P::Source_Gems, source_gems}}));
}

void ckAnalyticsManager::SetOnlineVideoAdCompleteDR(Value screenName, RewardType rewardTypeRef, int rewardValue) const {
    // At most one of the three amounts differs from zero: a gem reward of 5 gives coins 0, gems 5,
    // supplies 0. A type not named here reports zeros throughout.
    const int coins = rewardTypeRef == RewardType::CoinReward ? rewardValue : 0;
    const int gems = rewardTypeRef == RewardType::GemReward ? rewardValue : 0;
    const int supplies = rewardTypeRef == RewardType::SupplyReward ? rewardValue : 0;
    sendAndList(EventName::Online_Video_Ad_Completed, video(screenName, rewards(coins, gems, 0, supplies)));
    CoinSourced(coins, screenName);
    GemSourced(gems, screenName);
    // The coin and gem calls run before this change and the supply call after it, so moving the
    // line alters the setting they run under.
    readings::setScreenBeforeStore("HomeScreen");
    SuppplySourced(supplies, screenName);
}

void ckAnalyticsManager::SetOnlineVideoAdFailed(Value screenName) const {
    sendToBoth(EventName::Online_Video_Ad_Failed, video(screenName));
}

void ckAnalyticsManager::SetOfflineVideoAdFailed(Value screenName) const {
    sendToBoth(EventName::Offline_Video_Ad_Failed, video(screenName));
}

void ckAnalyticsManager::SetOnlineVideoAdClose(Value screenName) const {
    sendToBoth(EventName::Online_Video_Ad_Closed, video(screenName));
}

void ckAnalyticsManager::SetOfflineVideoAdclose(Value screenName) const {
    sendToBoth(EventName::Offline_Video_Ad_Closed, video(screenName));
}

void ckAnalyticsManager::reportVideoWatched(Value screenName, const VideoPrize& prize) const {
    // The flag is read at the time of the report, so a video begun online counts as offline if the
    // flag has dropped since.
    if (InternetChecker::isInternetAvailable) {
        SetOnlineVideoAdComplete(screenName, prize.coins, prize.gems, prize.powerUps, 0, "NA");
    } else {
        // The prize's power-ups are left out here, as the offline event has no parameter for them.
        SetOfflineVideoAdComplete(screenName, prize.coins, prize.gems);
    }
}

void ckAnalyticsManager::reportVideoFailed(Value screenName) const {
    if (InternetChecker::isInternetAvailable) {
        SetOnlineVideoAdFailed(screenName);
    } else {
        SetOfflineVideoAdFailed(screenName);
    }
}

void ckAnalyticsManager::reportVideoClosed(Value screenName) const {
    if (InternetChecker::isInternetAvailable) {
        SetOnlineVideoAdClose(screenName);
    } else {
        SetOfflineVideoAdclose(screenName);
    }
}

// Forced ads carry progress alone, without a screen or rewards, and the connection is not
// consulted.
void ckAnalyticsManager::SetOnlineForceAdRequest() const {
    sendToBoth(EventName::Online_Forced_Ad_Request, progress());
}

void ckAnalyticsManager::SetOnlineForceAdViewed() const {
    sendToBoth(EventName::Online_Forced_Ad_Viewed, progress());
}

void ckAnalyticsManager::SetOnlineForceAdFailed() const {
    sendToBoth(EventName::Online_Forced_Ad_Failed, progress());
}

}  // namespace zestora
