/*
 * Reports the daily challenges, the daily reward, the rating prompt and notifications. The events
 * for a completed, rewarded or rerolled challenge share one frame, into which each puts its own
 * details. The daily reward is also entered as income of coins, gems or supplies, and a
 * notification goes out twice, once bare and once with its title.
 */
#include "analytics/analytics_manager.h"
#include "analytics/screen_readings.h"
#include "core/game/game_controller.h"
#include "core/records/daily_task.h"
#include "platform/services.h"
#include "ui/framework/reward_records.h"

namespace zestora {
namespace {

using P = EventParameter;

// Parameters are sent in the order of the list: level, name and type first, then the details, then
// the app version. A completed challenge thus has 3 + 2 + 1 = 6 parameters, a rewarded one 7. The
// level is 0 while there is no LevelConfigure.
EventData challenge(const EventValue& name, TaskType type, const EventData& details) {
    EventData data{{P::Level_Number, readings::currentLevelNumber()},
                   {P::DailyChallangeName, name},
                   {P::Challenge_Difficulty_Level, formats::enumName(type)}};
    data.insert(data.end(), details.begin(), details.end());
    data.emplace_back(P::Build, platform::services().device.appVersion);
    return data;
}

// Needs the player's record to exist. Both counts are read at the time of the call, so a caller
// that raises them must do so before it reports.
EventData claimCounts() {
    const PlayerData& player = *ckGameController::playerDaya;
    return {{P::Challenges_Completed_per_day, player.dcDY}, {P::Challenges_Completed_Lifetime, player.dcLT}};
}

}  // namespace

void ckAnalyticsManager::DailyChallengeComplete(Value challengName, TaskType taskType) const {
    setEvent(EventName::Daily_Challenges_Completed, challenge(challengName, taskType, claimCounts()));
}

void ckAnalyticsManager::DailyChallengesReward(Value challengName, TaskType taskType, int value) const {
    EventData details = claimCounts();
    details.emplace_back(P::Source_Coins, value);
    setEvent(EventName::Daily_Challenges_Reward, challenge(challengName, taskType, details));
}

void ckAnalyticsManager::setDailyTaskData(Value status, Value name) const {
    setEvent(EventName::Daily_Challenges,
             {{P::Status, status},
              {P::DailyChallangeName, name},
              {P::Coins_Earned, ckGameController::playerDaya->coinsEarnedFromDailyChallange}});
}

// One flag goes out as True or False and the other as Yes or No; using one helper for both would
// change the texts that are sent.
void ckAnalyticsManager::DCReroll(Value challengName, TaskType taskType, int sinkGem, bool watchAd) const {
    const EventData details{{P::Sink_Gems, sinkGem},
                            {P::Watch_AD, EventValue::trueOrFalse(watchAd)},
                            {P::Fourthth_Challenge_Unlocked, EventValue::yesOrNo(readings::isFourthChallengeShown())}};
    setEvent(EventName::Daily_Challenge_Reroll, challenge(challengName, taskType, details));
}

// The day goes out under Level_Number, and adWatch under Mini_Game_Click.
void ckAnalyticsManager::SetDailyRewardEvent(Value daynumber, int rewardValue, RewardType rewardType, bool adWatch,
                                             Value reward) const {
    setEvent(EventName::Daily_Reward, {{P::Level_Number, daynumber},
                                       {P::Daily_Reward_Name, formats::enumName(rewardType)},
                                       {P::Daily_Reward_Value, rewardValue},
                                       {P::Mini_Game_Click, EventValue::trueOrFalse(adWatch)},
                                       {P::MiniGame_x_Reward, reward}});
    const EventValue source = "DailyReward";
    // The type decides where the amount is entered as income; a type not listed sends the event
    // alone.
    if (rewardType == RewardType::CoinReward) {
        CoinSourced(rewardValue, source);
    } else if (rewardType == RewardType::GemReward) {
        GemSourced(rewardValue, source);
    } else if (rewardType == RewardType::SupplyReward) {
        SuppplySourced(rewardValue, source);
    }
}

void ckAnalyticsManager::SendRateUsData(Value action) const {
    setEvent(EventName::Rate_us, {{P::option_selected, action}});
}

void ckAnalyticsManager::sendNotification(EventName::Name eventName, Value title) const {
    // The bare event heeds neither the switch nor the ready flag.
    platform::services().analytics.logEvent(eventName);
    setEvent(eventName, {{P::Notification_Title, title}});
}

void ckAnalyticsManager::LocalNotificationRecived(Value title) const {
    sendNotification(EventName::Local_Notification_Recived, title);
}

void ckAnalyticsManager::PushNotification(Value title) const {
    sendNotification(EventName::Push_Notification_Recived, title);
}

}  // namespace zestora
