#pragma once

#include "core/game/views.h"

namespace zestora {

/// The list of today's challenges.
class UIDailyChallengePopUp final : public ckUI::UIMonoProperty {
public:
    void CheckForDailyChallange();
    bool isExtraTask = false;
    void OnClose();
};

}  // namespace zestora
