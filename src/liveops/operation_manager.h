#pragma once

#include "engine/scene/component.h"
#include "liveops/daily_challenge_data.h"
#include "liveops/day_clock.h"

namespace zestora {

/// Runs the daily challenges: renews the three slots once a day, counts progress, pays claims and sells new tasks.
/// Whatever changes a slot is saved at once.
class dcOperationManager final : public engine::Component {
public:
    static void describe(formats::Fields<dcOperationManager>& field);

    static inline engine::Ref<dcOperationManager> instance;

    float taskToWait = 72;  ///< seconds that a task rests after leaving its slot
    int nextChestOpen = 0;  ///< the slots are renewed at the end of this hour
    /// Upper bounds of a roll from 1 to 99; what passes both is epic.
    int PercentForCommon = 60;
    int PercentForRare = 30;
    Countdown countdown;
    bool isDcPopUp = false;  ///< a task was completed since the popup last showed
    bool isGameQuit = false;
    int buttonId = 0;  ///< the slot that the pending action is for

    // The day and its progress: operation_manager.cpp

    /// Once a level beyond the fifth is completed in any cuisine.
    static bool isDailyChallengeStart();
    void CheckTaskRefresh();
    void GetRemaingTime(int dailyHourTime, formats::DateTime currentDateTime);
    /// Pays a completed task, once.
    void ClaimTask(int sloatIndex);
    /// Gives the day's one offer of an extra task to that slot, if it is still to be had.
    static bool CheckCanExtraTask(int buttonID);
    static void updateDailyChallaneUI();
    static void SendTaskAnalytics();

    // Choosing tasks: operation_manager_draw.cpp

    /// Fills the slots anew, but for a task that waits to be claimed.
    void GenerateRandom();
    /// One that suits the player's progress if there is any; null when there is no task at all.
    std::shared_ptr<ckTask> GetValidTask() const;
    TaskType GetRandomType() const;

    // Rerolls, the extra task and gems for them: operation_manager_offers.cpp

    void OnReRollClick(int buttonIndex);
    void WatchAdNewTask();
    void GemBtClickNewTask(bool isExtraTurn);
    void WatchAdGetGem();

private:
    void onCreate() override;
    void onEnable() override;
    void start() override;

    static const DailyChallengeData& rules();
    static ckTask& taskIn(int slot);
    bool CheckDailyTask();
    void onTaskCompleteCheck(ckTask& task, int index, int quantity);
    void OnExtraTask(int buttonIndex);

    void wakeRestedTasks() const;
    void GenerateRandomTaskAndDoOperations(int slotIndex) const;

    static bool CheckCanReRoll();
    static bool CheckUseGemReRoll();
    static bool CheckUseGemExtraTask();
    static bool CheckWatchAdForGem();
    void showVideo();
    void RewardedVideoCompleted();
    static void RewardedVideoFailed();
    void RefreshTask();
    void GenerateNewTask();

    formats::DateTime lastRefresh;
    int currentGemValue = 0;     ///< the price of the pending action
    bool WatchAdForGEm = false;  ///< the pending video pays gems, not a task
};

}  // namespace zestora
