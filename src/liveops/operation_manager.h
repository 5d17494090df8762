#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Runs the daily challenges.
class dcOperationManager final : public engine::Component {
public:
    static inline engine::Ref<dcOperationManager> instance;

    bool isGameQuit = false;

    static bool isDailyChallengeStart();
    void GenerateRandom();
    void updateDailyChallaneUI();
};

}  // namespace zestora
