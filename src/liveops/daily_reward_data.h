#pragma once

#include "ui/framework/reward_records.h"

namespace zestora {

/// One of the daily rewards.
struct RewardData {
    int index = 0;  ///< its place in the list when the day's picks were prepared
    int value = 0;
    int rewardType = 0;

    static void describe(formats::Fields<RewardData>& field);

    RewardType type() const { return static_cast<RewardType>(rewardType); }
};

/// The remote record "DailyRewardData".
struct DailyRewardRemoteData {
    static constexpr int rewardCount = 60;
    static constexpr int multiplierCount = 5;

    bool EnableReward = false;  ///< the meter offers its video
    float meterSpeed = 0;
    float meterDelay = 0;
    float claimDelay = 0;  ///< only carried
    std::vector<int> multiplier;
    std::vector<RewardData> dailyRewardList;

    static void describe(formats::Fields<DailyRewardRemoteData>& field);

    bool isComplete() const { return dailyRewardList.size() == rewardCount && multiplier.size() >= multiplierCount; }
};

}  // namespace zestora
