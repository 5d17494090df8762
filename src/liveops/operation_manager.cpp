/*
 * Runs the daily challenges: it draws new tasks when the day turns, counts progress, pays claims
 * and offers an extra task. A check that repeats every second updates the countdown and decides
 * whether a new draw is due. Progress arrives through the AssignTask event, and claims come in by
 * slot number. The task lists are shared with ckDailyChallengeController, which also saves them,
 * and the popup is redrawn from here after changes.
 */
#include "liveops/operation_manager.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/ports/online.h"
#include "engine/engine.h"
#include "liveops/assign_task.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/notification_manager.h"
#include "ui/framework/ui_root.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(dcOperationManager);

namespace {

constexpr std::string_view lastRefreshKey = "StoreDailyChallengeDate";
constexpr int lastLevelWithoutChallenges = 5;
constexpr float claimSettleSeconds = 0.5f;

ckDailyData& lists() {
    return ckDailyChallengeController::dailyData;
}

// Starts the day's counters afresh. It must run after the new tasks are drawn, because it also
// clears canET on whatever is in the current list.
void restoreAllowances(int rerolls) {
    PlayerData& player = *ckGameController::playerDaya;
    player.dcDY = 0;
    player.totalExtratask = 0;
    player.totalReRoll = rerolls;
    player.totalGemsAd = 0;
    player.isERused = false;
    for (const auto& task : lists().currentList) {
        task->canET = false;
    }
}

}  // namespace

void dcOperationManager::describe(formats::Fields<dcOperationManager>& field) {
    field("taskToWait", &dcOperationManager::taskToWait);
    field("nextChestOpen", &dcOperationManager::nextChestOpen);
}

void dcOperationManager::onCreate() {
    instance = this;
}

void dcOperationManager::onEnable() {
    listen(AssignTask::onTaskCompleteCheck, &dcOperationManager::onTaskCompleteCheck);
}

void dcOperationManager::start() {
    updateDailyChallaneUI();
    // Loaded before the repeating check starts, since the check compares against it to see whether
    // the day has turned.
    lastRefresh = storedTime(lastRefreshKey);
    invokeRepeating(&dcOperationManager::CheckTaskRefresh, 0, 1);
}

const DailyChallengeData& dcOperationManager::rules() {
    return ckDailyChallengeController::instace->dailyChallengeData;
}

ckTask& dcOperationManager::taskIn(int slot) {
    return *lists().currentList.at(static_cast<std::size_t>(slot));
}

// The best cuisine decides: a completed level 6 in one of the four is enough, while 5 in all of
// them is not.
bool dcOperationManager::isDailyChallengeStart() {
    const PlayerData& player = *ckGameController::playerDaya;
    return std::max({player.cuisine1MaxCompletedLevel, player.cuisine2MaxCompletedLevel,
                     player.cuisine3MaxCompletedLevel, player.cuisine4MaxCompletedLevel}) > lastLevelWithoutChallenges;
}

// The reminders use the countdown that CheckDailyTask() has just set. Saving comes last, so that
// it covers both the new tasks and the restored allowances.
void dcOperationManager::CheckTaskRefresh() {
    if (!CheckDailyTask()) {
        return;
    }
    NotificationManager::SetDailyChallengeNotification();
    GenerateRandom();
    updateDailyChallaneUI();
    restoreAllowances(rules().maxReroll);
    ckDailyChallengeController::saveWithPlayerData();
}

// Not a pure test: it updates the countdown on every call, and when it answers true it has already
// stored the new refresh time. The caller must therefore draw the tasks, as the next call won't
// ask for it again.
bool dcOperationManager::CheckDailyTask() {
    const formats::DateTime now = engine::now();
    GetRemaingTime(nextChestOpen, now);
    // Lets a player who has just unlocked the challenges get tasks at once, without waiting for
    // the day to turn.
    const bool wasNeverDrawn = lists().currentList.empty() && lists().unavaliableList.empty();
    if (!isDailyChallengeStart() || !(wasNeverDrawn || hasDayTurned(nextChestOpen, lastRefresh, now))) {
        return false;
    }
    lastRefresh = now;
    storeTime(lastRefreshKey, now);
    return true;
}

void dcOperationManager::GetRemaingTime(int dailyHourTime, formats::DateTime currentDateTime) {
    countdown = Countdown::to(dailyHourTime, currentDateTime);
    UIDailyChallengePopUp::instance->showCountdown(countdown);
}

void dcOperationManager::onTaskCompleteCheck(ckTask& task, int /*index*/, int quantity) {
    if (ckGameController::playerDaya->cuisine1MaxCompletedLevel > lastLevelWithoutChallenges) {
        setProgress(task, progressOf(task) + quantity);
        // A step may overshoot the goal: 8 of 10 plus 3 still completes the task. Progress short
        // of the goal isn't saved here.
        if (progressOf(task) >= task.taskQuantity) {
            task.isTaskCompleted = true;
            isDcPopUp = true;
            ckDailyChallengeController::saveWithPlayerData();
            ports::cloud().saveDataToCloud();
        }
    }
    updateDailyChallaneUI();
}

// Does nothing for a task that isn't waiting to be claimed, so a repeated press pays once.
void dcOperationManager::ClaimTask(int sloatIndex) {
    ckTask& task = taskIn(sloatIndex);
    if (!awaitsClaim(task)) {
        return;
    }
    PlayerData& player = *ckGameController::playerDaya;
    // dcDY starts again at 0 with each daily refresh, while dcLT is not reset there.
    ++player.dcDY;
    ++player.dcLT;
    player.coinsEarnedFromDailyChallange += task.rewardCoinCount;
    task.isTaskClaimed = true;
    task.canET = false;
    setProgress(task, 0);
    // The claim is on disk before the coins are, so that no crash can pay it twice.
    ckDailyChallengeController::Save();
    ckGameController::UpdateCurrencyAndUI(task.rewardCoinCount, 0, 0);
    ports::cloud().saveDataToCloud();

    uiRoot().playSound(uiRoot().uiAudio.uiRewardShow);
    UIDailyChallengePopUp::instance->playCoins(sloatIndex);
    analytics().DailyChallengeComplete(task.name, task.taskType);
    analytics().DailyChallengesReward(task.name, task.taskType, task.rewardCoinCount);

    buttonId = sloatIndex;
    // This call also grants the extra task, so it must be made just once per claim.
    if (CheckCanExtraTask(sloatIndex)) {
        OnExtraTask(sloatIndex);
    } else {
        // Redraws the slots half a second after the coins have started, not at once.
        after(claimSettleSeconds, updateDailyChallaneUI);
    }
}

// Grants the extra task as well as checking for it. isERused stays set until the next daily
// refresh, which limits the player to one a day.
bool dcOperationManager::CheckCanExtraTask(int buttonID) {
    PlayerData& player = *ckGameController::playerDaya;
    if (player.isERused || !rules().extraTaskEnable) {
        return false;
    }
    taskIn(buttonID).canET = true;
    player.isERused = true;
    ckDailyChallengeController::saveWithPlayerData();
    return true;
}

// Sets the slot and the gem price before the quest is redrawn.
void dcOperationManager::OnExtraTask(int buttonIndex) {
    buttonId = buttonIndex;
    currentGemValue = rules().gemExtraTask;
    UIDailyChallengePopUp::instance->showQuest(buttonIndex);
}

void dcOperationManager::updateDailyChallaneUI() {
    for (int slot = 0; slot < ckDailyChallengeController::slotCount; ++slot) {
        UIDailyChallengePopUp::instance->showQuest(slot);
    }
}

void dcOperationManager::SendTaskAnalytics() {
    for (const auto& task : lists().currentList) {
        // A claimed task still has its completed flag set, so the claimed state is tested first
        // and this text is used only for the others.
        const char* unclaimed = task->isTaskCompleted ? "Completed_NotClaimed" : "NotCompleted";
        analytics().setDailyTaskData(task->isTaskClaimed ? "Claimed" : unclaimed, task->name);
    }
}

}  // namespace zestora
