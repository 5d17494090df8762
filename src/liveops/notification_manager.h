#pragma once

#include "core/ports/live_ops.h"
#include "engine/scene/component.h"
#include "liveops/msg.h"

namespace platform {
struct Notification;
}

namespace zestora {

/// Schedules the local notifications for the whole run, and reports those that arrive to analytics.
class NotificationManager final : public engine::Component, public ports::RemindersPort {
public:
    static constexpr int dailyTaskId = 1;
    static constexpr int dailyRewardId = 2;
    static constexpr int supplyFullId = 3;  ///< never scheduled: supplies are unlimited
    static constexpr int dailyTaskId_Reset = 4;
    static constexpr int dailyRewardId_Reset = 5;

    /// Listens for deliveries and push messages. A second call changes nothing.
    void LoadNotification();
    /// Creates the channels, and 2 s later replaces everything that is pending.
    void Init();

    /// An empty channel stands for the game's own.
    static void SendNotification(platform::Notification notification);
    static void RetentionReminderTest(const Msg& msg, const Msg& header, int seconds);
    static void ScheduleInActiveNotifications();
    /// Each replaces its pair: one for the next turn of the day, and a warning shortly before.
    static void SetDailyRewardNotification();
    static void SetDailyChallengeNotification();

private:
    void start() override;
    void onDisable() override { isListening = false; }
    void prepareNotifications() override;
    void rescheduleSupplyNotification() override;
    void scheduleAll();

    bool isListening = false;
};

}  // namespace zestora
