#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zestora {

/// The button that opens the daily challenges.
class UIDailyChallange final : public engine::Component {
public:
    engine::Ref<engine::Button> DailyChallangebutton;

    void RefreshNotificationIcon();
};

}  // namespace zestora
