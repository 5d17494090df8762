#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The daily reward.
class DailyRewardManager final : public UIBaseProperty {
public:
    enum class DailyRewardState { NotClaim, FirstClaim, WatchAds, BothClaim, NoThanks };

    DailyRewardState rewardState = DailyRewardState::NotClaim;
    int dailyHourTime = 0;
    bool isPickOneMore = false;

    bool CheckDailyRewardStatus();
    bool isDailyRewardReady();
    bool CheckIfTodayIsGreaterThanLaunchDate();
    void GetRemaingTime(int hour, formats::DateTime now);
    void ShowDailyRewadWatingPanel();

    void OnCloseButtonPress();
    void HUDButtonInteractable(bool isActive);
};

}  // namespace zestora
