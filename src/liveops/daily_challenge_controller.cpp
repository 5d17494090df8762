/*
 * Keeps the daily tasks in three lists, available, resting and live, and stores them in a local
 * file and in the player data. onCreate builds the master tasks and then fills the lists from the
 * file, or else from the player data, or else from the masters alone. start reads the remote
 * settings, with the shipped ones as fallback, before it creates the task list. Tasks are held by
 * shared pointers, so a change made through one list shows wherever the same task is held.
 */
#include "liveops/daily_challenge_controller.h"

#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "formats/binary.h"
#include "formats/files.h"
#include "platform/services.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckDailyChallengeController);

namespace {

const engine::StaticReset reset([] { ckDailyChallengeController::dailyData = {}; });

std::string dataPath() {
    return platform::services().dataFolder.file("DailyData");
}

bool hasNoGaps(const TaskList& tasks) {
    // A gap is a null pointer. Ruling them out here lets the later loops use each task without a
    // check.
    return std::ranges::find(tasks, nullptr) == tasks.end();
}

bool areSlots(const TaskList& tasks) {
    return hasNoGaps(tasks) && tasks.size() <= ckDailyChallengeController::slotCount;
}

bool IsListProper(const ckDailyData& data) {
    // A file whose lists are all empty is refused, so that loading falls back to the player data
    // or the masters.
    const bool isEmpty = data.avaliableList.empty() && data.unavaliableList.empty() && data.currentList.empty();
    return !isEmpty && hasNoGaps(data.avaliableList) && hasNoGaps(data.unavaliableList) && areSlots(data.currentList);
}

std::vector<int> idsOf(const TaskList& tasks) {
    std::vector<int> ids;
    for (const auto& task : tasks) {
        ids.push_back(task->id);
    }
    return ids;
}

}  // namespace

void ckDailyChallengeController::describe(formats::Fields<ckDailyChallengeController>& field) {
    field("shippedData", &ckDailyChallengeController::shippedData);
    field("isNewSetOfData", &ckDailyChallengeController::isNewSetOfData);
}

void ckDailyChallengeController::onCreate() {
    instace = this;
    // Comes first, because checking the file and rebuilding lists from ids both need the masters.
    taskMasterList = shippedData.makeTasks();
    dailyData = {};
    // A loaded file replaces dailyData as a whole, this flag included; the fallback fills only the
    // lists and keeps it.
    dailyData.isNewDataAvalaible = isNewSetOfData;
    if (!loadFile()) {
        SetDailyTaskCloudData();
    }
}

void ckDailyChallengeController::start() {
    dailyChallengeData =
        readRemote<DailyChallengeData>(ckFireCompleteTask::text("DailyChallengeData")).value_or(shippedData);
    CreateTaskList();
}

bool ckDailyChallengeController::loadFile() const {
    const std::optional<std::string> bytes = formats::readFile(dataPath());
    if (!bytes || bytes->empty()) {
        return false;
    }
    try {
        auto stored = formats::fromBinary<ckDailyData>(*bytes);
        if (!IsListProper(stored)) {
            return false;
        }
        // Works on the local copy. dailyData is assigned only after the checks, so a file that
        // fails leaves it as it was.
        ValidateTask(stored);
        dailyData = std::move(stored);
        return true;
    } catch (const formats::Error& error) {
        engine::logError("Failed to deserialize. Reason: {}", error.what());
        return false;
    }
}

void ckDailyChallengeController::ValidateTask(const ckDailyData& data) const {
    for (const TaskList* tasks : {&data.avaliableList, &data.currentList}) {
        for (const auto& task : *tasks) {
            for (const auto& master : taskMasterList) {
                // Takes reward and quantity from the master, so a task saved with quantity 5
                // becomes 8 if the master now says 8. Progress is kept, and a task with no master
                // keeps its stored numbers. The list is const, but the tasks behind its pointers
                // are changed.
                if (master->id == task->id) {
                    task->rewardCoinCount = master->rewardCoinCount;
                    task->taskQuantity = master->taskQuantity;
                }
            }
        }
    }
}

void ckDailyChallengeController::SetDailyTaskCloudData() const {
    if (!isCloudDataValid()) {
        // Copies pointers, not tasks, so progress made on these tasks is also seen in the master
        // list.
        dailyData.avaliableList = taskMasterList;
        return;
    }
    const PlayerData& player = *ckGameController::playerDaya;
    dailyData.avaliableList = SeperateIds(player.availableTaskList);
    dailyData.unavaliableList = SeperateIds(player.unavilableTaskList);
    dailyData.currentList = player.currentTaskList;
}

bool ckDailyChallengeController::isCloudDataValid() const {
    const auto& player = ckGameController::playerDaya;
    // The three lists together must be as long as the master list. With 20 masters, 12 available,
    // 5 resting and 3 live tasks pass; once a master is added, the sum no longer fits and all
    // tasks start as available.
    return player && areSlots(player->currentTaskList) &&
           player->availableTaskList.size() + player->unavilableTaskList.size() + player->currentTaskList.size() ==
               taskMasterList.size();
}

TaskList ckDailyChallengeController::SeperateIds(const std::vector<int>& cloudList) const {
    TaskList localList;
    for (const auto& master : taskMasterList) {
        // The result follows the order of the masters. For masters 1, 2, 3 and the ids 3, 1, 3 it
        // is 1, 3, 3, the last two being the same task; an id with no master is dropped.
        localList.insert(localList.end(), static_cast<std::size_t>(std::ranges::count(cloudList, master->id)), master);
    }
    return localList;
}

void ckDailyChallengeController::SavetDailyTaskId() {
    PlayerData& player = *ckGameController::playerDaya;
    player.availableTaskList = idsOf(dailyData.avaliableList);
    player.unavilableTaskList = idsOf(dailyData.unavaliableList);
    // Live tasks are stored whole, since an id alone would lose their progress.
    player.currentTaskList = dailyData.currentList;
}

void ckDailyChallengeController::Save() {
    // The player data is updated before the file is written, so it holds the current lists even if
    // the write fails and is only logged.
    SavetDailyTaskId();
    try {
        formats::replaceFile(dataPath(), formats::toBinary(dailyData));
    } catch (const formats::Error& error) {
        engine::log("Failed to serialize. Reason: {}", error.what());
    }
}

void ckDailyChallengeController::saveWithPlayerData() {
    Save();
    DataLoaderController::instance().Save();
}

void ckDailyChallengeController::dropTasks() {
    for (const auto& task : dailyData.currentList) {
        // Has to run while the tasks are still in the live list, which the loop below empties.
        setProgress(*task, 0);
    }
    for (TaskList* tasks : {&dailyData.currentList, &dailyData.unavaliableList}) {
        // Live tasks go in first, then resting ones, both behind those already available: 12
        // available, 3 live and 5 resting become 20 available.
        dailyData.avaliableList.insert(dailyData.avaliableList.end(), tasks->begin(), tasks->end());
        tasks->clear();
    }
}

void ckDailyChallengeController::PrintList() {
    engine::log("Daily tasks: {} available, {} resting, {} live", dailyData.avaliableList.size(),
                dailyData.unavaliableList.size(), dailyData.currentList.size());
}

}  // namespace zestora
