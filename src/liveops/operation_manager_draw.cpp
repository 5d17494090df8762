/*
 * Picks the tasks that fill the daily slots. Tasks move between three lists of the shared
 * dailyData: avaliableList to draw from, currentList for the slots and unavaliableList for those
 * at rest. GenerateRandom wakes the rested tasks first, then sends replaceable ones to rest and
 * lets GenerateRandomTaskAndDoOperations put in a successor, which GetValidTask finds.
 */
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/operation_manager.h"
#include "ui/framework/ui_root.h"

#include <algorithm>

namespace zestora {

namespace {

constexpr int rarityCount = 3;

// Cycles through the values 1 to 3: 1 gives 2, 2 gives 3, and 3 % 3 + 1 wraps round to 1.
TaskType nextRarity(TaskType type) {
    return static_cast<TaskType>(static_cast<int>(type) % rarityCount + 1);
}

/// Those of earlier cuisines, then those of the open one whose level has been reached.
TaskList tasksWithinReach(TaskType type) {
    const int cuisine = static_cast<int>(ckGameController::currentGameCusine);
    const int level = ckGameController::iMaxLevelPlayed();
    // A copy, so that the filter below leaves the pool whole. With cuisine 3 and level 7, tasks of
    // cuisine 2 stay whatever their level, those of cuisine 3 stay up to level 7, and those of
    // cuisine 4 go.
    TaskList tasks = ckDailyChallengeController::dailyData.avaliableList;
    std::erase_if(tasks, [&](const auto& task) {
        return task->taskType != type || task->cusineNumber > cuisine ||
               (task->cusineNumber == cuisine && task->levelNumber > level);
    });
    std::stable_partition(tasks.begin(), tasks.end(), [&](const auto& task) { return task->cusineNumber < cuisine; });
    return tasks;
}

void ResetTaskList() {
    ckDailyData& lists = ckDailyChallengeController::dailyData;
    // Resting tasks come back early only when the pool is empty, not when it merely lacks a
    // suitable task.
    if (lists.avaliableList.empty()) {
        lists.avaliableList.swap(lists.unavaliableList);
    }
}

void ResetTask(ckTask& task) {
    task.isTaskCompleted = false;
    task.isTaskClaimed = false;
    forgetProgress(task);
}

// Equal flags mean unfinished or already claimed; a completed task whose claim is still open gives
// false.
bool CanReplaceTask(const ckTask& task) {
    return task.isTaskCompleted == task.isTaskClaimed;
}

}  // namespace

void dcOperationManager::GenerateRandom() {
    ckDailyData& lists = ckDailyChallengeController::dailyData;
    wakeRestedTasks();
    for (int slot = 0; slot < ckDailyChallengeController::slotCount; ++slot) {
        if (slot >= std::ssize(lists.currentList)) {
            GenerateRandomTaskAndDoOperations(slot);
        } else if (CanReplaceTask(taskIn(slot))) {
            // Holds the moment of leaving the slot, from which wakeRestedTasks measures the rest.
            taskIn(slot).chestNextValidTime = engine::now();
            lists.unavaliableList.push_back(lists.currentList.at(static_cast<std::size_t>(slot)));
            GenerateRandomTaskAndDoOperations(slot);
        }
        UIDailyChallengePopUp::instance->showQuest(slot);
    }
    uiRoot().dailyChallange->EnablenotificationIcon();
}

void dcOperationManager::wakeRestedTasks() const {
    ckDailyData& lists = ckDailyChallengeController::dailyData;
    // The list is emptied first because the loop pushes tasks that still rest back into it. With
    // 72 to wait, a task stays at 71 seconds and returns at 72.
    for (auto& task : std::exchange(lists.unavaliableList, {})) {
        const bool hasRested = (engine::now() - task->chestNextValidTime).totalSeconds() >= taskToWait;
        (hasRested ? lists.avaliableList : lists.unavaliableList).push_back(std::move(task));
    }
}

void dcOperationManager::GenerateRandomTaskAndDoOperations(int slotIndex) const {
    const std::shared_ptr<ckTask> task = GetValidTask();
    if (!task) {
        engine::log("Task is null");
        return;
    }
    ResetTask(*task);
    ckDailyData& lists = ckDailyChallengeController::dailyData;
    std::erase(lists.avaliableList, task);
    if (slotIndex < std::ssize(lists.currentList)) {
        lists.currentList.at(static_cast<std::size_t>(slotIndex)) = task;
    } else {
        lists.currentList.push_back(task);
    }
}

std::shared_ptr<ckTask> dcOperationManager::GetValidTask() const {
    TaskList choices;
    TaskType type = GetRandomType();
    // Starts with the rolled rarity and moves on only while nothing suits: a roll of 3 tries 3,
    // then 1, then 2.
    for (int tried = 0; tried < rarityCount && choices.empty(); ++tried) {
        choices = tasksWithinReach(type);
        type = nextRarity(type);
    }
    if (choices.empty()) {
        ResetTaskList();
        // The last resort takes from the whole pool, whatever the rarity, cuisine or level.
        choices = ckDailyChallengeController::dailyData.avaliableList;
    }
    if (choices.empty()) {
        return nullptr;
    }
    return choices.at(static_cast<std::size_t>(engine::randomInt(0, static_cast<int>(choices.size()))));
}

TaskType dcOperationManager::GetRandomType() const {
    const int roll = engine::randomInt(0, 100);
    if (roll == 0) {
        return TaskType::Epic;
    }
    if (roll <= PercentForCommon) {
        return TaskType::Common;
    }
    return roll <= PercentForRare ? TaskType::Rare : TaskType::Epic;
}

}  // namespace zestora
