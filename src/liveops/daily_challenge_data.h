#pragma once

#include "core/records/daily_task.h"

namespace zestora {

using TaskList = std::vector<std::shared_ptr<ckTask>>;

/// A task as the remote record describes it.
struct ckRemoteTask {
    std::string name;
    int id = 0;
    DailyTaskName taskName = DailyTaskName::customerServed;
    std::string description;
    TaskType taskType = TaskType::None;
    int taskQuantity = 0;
    int cusineNumber = 0;
    int levelNumber = 0;  ///< to have played in that cuisine before the task is drawn
    int rewardCoinCount = 0;

    static void describe(formats::Fields<ckRemoteTask>& field);
};

/// The remote record of the same name. The limits are for one day.
struct DailyChallengeData {
    bool enableReroll = false;
    int maxReroll = 0;
    int gemRerollValue = 0;
    bool extraTaskEnable = false;
    int gemExtraTask = 0;
    int trigerValue = 0;   ///< only carried
    int maxExtraTask = 0;  ///< only carried
    int gemAdMax = 0;
    int gemsPerAD = 0;
    std::vector<ckRemoteTask> dailyRewardMasterTakList;

    static void describe(formats::Fields<DailyChallengeData>& field);

    /// A fresh task for each template.
    TaskList makeTasks() const;
};

/// The content of the file "DailyData". Every task is in exactly one of the lists.
struct ckDailyData {
    bool isNewDataAvalaible = false;  ///< only stored
    TaskList avaliableList;           ///< may be drawn
    TaskList unavaliableList;         ///< resting since they left a slot
    TaskList currentList;             ///< the slots, at most three

    static void describe(formats::Fields<ckDailyData>& field);
};

/// A live task's progress is kept in the preferences, and may pass its target.
int progressOf(const ckTask& task);
void setProgress(const ckTask& task, int progress);
void forgetProgress(const ckTask& task);

inline bool awaitsClaim(const ckTask& task) {
    return task.isTaskCompleted && !task.isTaskClaimed;
}

}  // namespace zestora
