#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The remote record of the same name.
struct DailyChallengeData {
    int gemAdMax = 0;
    int maxReroll = 0;
};

/// Keeps the daily challenges' state and file.
class ckDailyChallengeController final : public engine::Component {
public:
    static inline engine::Ref<ckDailyChallengeController> instace;

    DailyChallengeData dailyChallengeData;

    static void Save();
    /// For the data reset: zeroes the stored progress of the current tasks, and empties them and the resting ones.
    void dropTasks();
};

}  // namespace zestora
