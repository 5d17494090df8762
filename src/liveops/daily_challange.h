#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zestora {

/// The menus' button for the daily challenges, with a badge for a task that waits to be claimed.
class UIDailyChallange final : public engine::Component {
public:
    static void describe(formats::Fields<UIDailyChallange>& field);
    static void expose(engine::Operations<UIDailyChallange>& operation);

    engine::Ref<engine::Object> dailyChallangePanel;
    engine::Ref<engine::Object> DCNotification;
    engine::Ref<engine::Button> DailyChallangebutton;

    /// Hides it instead before the sixth Northern level. May light the badge, but never puts it out.
    void ShowDailyButton();
    void Hide();
    void RefreshNotificationIcon() const;
    void EnablenotificationIcon() const;
    /// "In" or "Out".
    void animateButton(std::string_view trigger) const;
    /// Opens the popup unless a notice, a tutorial or the exit question is up.
    void ShowDailyChallengePanel();

private:
    void start() override { ShowDailyButton(); }
};

}  // namespace zestora
