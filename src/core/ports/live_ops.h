#pragma once

#include "core/ports/plug.h"
#include "core/records/daily_task.h"

namespace zestora::ports {

/// The daily challenges.
class DailyTasksPort {
public:
    virtual ~DailyTasksPort() = default;

    /// Counts towards every unfinished task of that kind.
    virtual void checkDailyTask(DailyTaskName /*taskName*/, int /*quantity*/) {}
    /// Counts one for that character's task, and one for `customerServed`.
    virtual void CustomerServed(int /*characterId*/) {}

    /// Shows the HUD's challenge panel with its badge, if challenges have opened.
    virtual void showDailyButton() {}
    virtual void hideDailyButton() {}
    /// Lets that panel's button be pressed again.
    virtual void enableDailyButton() {}

    /// The bounds of the roll for a task's rarity.
    virtual void setPercentForCommon(int /*percent*/) {}
    virtual void setPercentForRare(int /*percent*/) {}
};

/// Local notifications.
class RemindersPort {
public:
    virtual ~RemindersPort() = default;

    /// At the start of the scene "Game": enables notifications, creates their channels and schedules them.
    virtual void prepareNotifications() {}
    /// Cancels the supplies-full notification and schedules it from the stored countdown.
    virtual void rescheduleSupplyNotification() {}
};

inline DailyTasksPort& dailyTasks() {
    return get<DailyTasksPort>();
}

inline RemindersPort& reminders() {
    return get<RemindersPort>();
}

}  // namespace zestora::ports
