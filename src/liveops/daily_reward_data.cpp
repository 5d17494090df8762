/*
 * Ties the daily reward records to the field names under which their values are read.
 */
#include "liveops/daily_reward_data.h"

namespace zestora {

void RewardData::describe(formats::Fields<RewardData>& field) {
    field("index", &RewardData::index);
    field("value", &RewardData::value);
    field("rewardType", &RewardData::rewardType);
}

// The names are case-sensitive text, separate from the C++ members. List lengths are not checked
// here; `isComplete` asks for exactly 60 rewards and at least 5 multipliers.
void DailyRewardRemoteData::describe(formats::Fields<DailyRewardRemoteData>& field) {
    field("EnableReward", &DailyRewardRemoteData::EnableReward);
    field("meterSpeed", &DailyRewardRemoteData::meterSpeed);
    field("meterDelay", &DailyRewardRemoteData::meterDelay);
    field("claimDelay", &DailyRewardRemoteData::claimDelay);
    field("multiplier", &DailyRewardRemoteData::multiplier);
    field("dailyRewardList", &DailyRewardRemoteData::dailyRewardList);
}

}  // namespace zestora
