#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The text of a notification.
struct Msg {
    std::string Value;

    static Msg msg_2daysinactivity_header();
    static Msg msg_2daysinactivity();
};

/// Schedules the local notifications.
class NotificationManager final : public engine::Component {
public:
    void RetentionReminderTest(const Msg& msg, const Msg& header, int seconds);
};

}  // namespace zestora
