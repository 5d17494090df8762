#pragma once

#include "engine/scene/component.h"
#include "liveops/daily_challenge_data.h"

namespace zestora {

/// Keeps the daily challenges' lists in the file "DailyData", and a copy of them in the player's record. The copy
/// travels with the cloud save and stands in when the file is missing or damaged.
class ckDailyChallengeController final : public engine::Component {
public:
    static void describe(formats::Fields<ckDailyChallengeController>& field);

    static constexpr int slotCount = 3;

    static inline engine::Ref<ckDailyChallengeController> instace;
    static inline ckDailyData dailyData;

    DailyChallengeData dailyChallengeData;  ///< read at the start

    /// Writes the file and updates the copy; the caller saves the player's record.
    static void Save();
    /// Saves both.
    static void saveWithPlayerData();
    /// For the data reset: forgets the slots with their progress, and makes every task available again.
    static void dropTasks();
    static void PrintList();

private:
    void onCreate() override;
    void start() override;
    void onBackground() override { Save(); }
    void onQuit() override { Save(); }

    bool loadFile() const;
    void ValidateTask(const ckDailyData& data) const;
    void SetDailyTaskCloudData() const;
    bool isCloudDataValid() const;
    TaskList SeperateIds(const std::vector<int>& cloudList) const;
    static void SavetDailyTaskId();
    void CreateTaskList() { taskMasterList = dailyChallengeData.makeTasks(); }

    DailyChallengeData shippedData;  ///< its templates serve the load, which comes before the remote record is read
    TaskList taskMasterList;
    bool isNewSetOfData = false;
};

}  // namespace zestora
