#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zestora {

/// The button that opens the daily challenges.
class UIDailyChallange final : public engine::Component {
public:
    void animateButton(std::string_view trigger) const;
    engine::Ref<engine::Button> DailyChallangebutton;

    void RefreshNotificationIcon();
};

}  // namespace zestora
