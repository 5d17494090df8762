/*
 * Binds the daily challenge records to their field names, turns remote templates into live tasks
 * and stores each task's progress. Templates arrive as `ckRemoteTask` entries, and `makeTasks`
 * copies them into the shared tasks that the lists of `ckDailyData` hold. Progress is not part of
 * those lists: it lives in the preferences under a key derived from the task, so clearing the
 * lists alone leaves it behind.
 */
#include "liveops/daily_challenge_data.h"

#include "platform/services.h"

namespace zestora {

namespace {

// Task type name and id together identify the counter: customerServed with id 7 gives
// "customerServed_7". Tasks that agree in both share one counter, and changing either orphans the
// stored progress.
std::string progressKey(const ckTask& task) {
    return formats::enumName(task.taskName) + "_" + std::to_string(task.id);
}

}  // namespace

void ckRemoteTask::describe(formats::Fields<ckRemoteTask>& field) {
    field("name", &ckRemoteTask::name);
    field("id", &ckRemoteTask::id);
    field("taskName", &ckRemoteTask::taskName);
    field("description", &ckRemoteTask::description);
    field("taskType", &ckRemoteTask::taskType);
    field("taskQuantity", &ckRemoteTask::taskQuantity);
    field("cusineNumber", &ckRemoteTask::cusineNumber);
    field("levelNumber", &ckRemoteTask::levelNumber);
    field("rewardCoinCount", &ckRemoteTask::rewardCoinCount);
}

void DailyChallengeData::describe(formats::Fields<DailyChallengeData>& field) {
    field("enableReroll", &DailyChallengeData::enableReroll);
    field("maxReroll", &DailyChallengeData::maxReroll);
    field("gemRerollValue", &DailyChallengeData::gemRerollValue);
    field("extraTaskEnable", &DailyChallengeData::extraTaskEnable);
    field("gemExtraTask", &DailyChallengeData::gemExtraTask);
    field("trigerValue", &DailyChallengeData::trigerValue);
    field("maxExtraTask", &DailyChallengeData::maxExtraTask);
    field("gemAdMax", &DailyChallengeData::gemAdMax);
    field("gemsPerAD", &DailyChallengeData::gemsPerAD);
    field("dailyRewardMasterTakList", &DailyChallengeData::dailyRewardMasterTakList);
}

void ckDailyData::describe(formats::Fields<ckDailyData>& field) {
    field.storedAs("ckDailyData");
    field("isNewDataAvalaible", &ckDailyData::isNewDataAvalaible);
    field("avaliableList", &ckDailyData::avaliableList);
    field("unavaliableList", &ckDailyData::unavaliableList);
    field("currentList", &ckDailyData::currentList);
}

// Keeps the order of the templates, duplicates included. Completion and claim flags are not set
// here, so they start at the defaults of `ckTask`.
TaskList DailyChallengeData::makeTasks() const {
    TaskList tasks;
    for (const ckRemoteTask& source : dailyRewardMasterTakList) {
        // The reference is to the task on the heap, not to the vector's element, so growth of the
        // vector does not disturb it.
        ckTask& task = *tasks.emplace_back(std::make_shared<ckTask>());
        task.name = source.name;
        task.id = source.id;
        task.taskName = source.taskName;
        task.description = source.description;
        task.taskType = source.taskType;
        task.taskQuantity = source.taskQuantity;
        task.cusineNumber = source.cusineNumber;
        task.levelNumber = source.levelNumber;
        task.rewardCoinCount = source.rewardCoinCount;
    }
    return tasks;
}

int progressOf(const ckTask& task) {
    return platform::services().preferences.getInt(progressKey(task));
}

// Replaces the stored number, without adding to it or capping it at `taskQuantity`.
void setProgress(const ckTask& task, int progress) {
    platform::services().preferences.setInt(progressKey(task), progress);
}

void forgetProgress(const ckTask& task) {
    platform::services().preferences.deleteKey(progressKey(task));
}

}  // namespace zestora
