/*
 * Schedules reminders for inactive players and for the daily reward and challenges, and passes
 * arriving messages to analytics. The component plugs itself in as the reminders port, through
 * which prepareNotifications() starts the listening and the set-up. Two seconds later
 * scheduleAll() clears what is pending and builds it anew from the current countdowns. Each daily
 * pair has fixed ids, so it can also be replaced on its own.
 */
#include "liveops/notification_manager.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/operation_manager.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(NotificationManager);

namespace {

constexpr auto gameChannel = "game_channel0";
constexpr auto newsChannel = "news_channel2";
constexpr auto reminderChannel = "reminder_channel1";
constexpr auto smallIconName = "icon_0";
constexpr auto largeIconName = "icon_1";
constexpr float scheduleDelay = 2;
constexpr int hour = 3600;
constexpr int day = 24 * hour;

platform::Notifications& notifications() {
    return platform::services().notifications;
}

// Counts the delay from the current UTC time. Without an id the notification can't be cancelled
// singly later on.
void sendIn(std::string title, const Msg& body, int seconds, std::string channel, std::optional<int> id) {
    platform::Notification notification;
    notification.id = id;
    notification.title = std::move(title);
    notification.body = body.Value;
    notification.channel = std::move(channel);
    notification.deliveryTime = engine::nowUtc().addSeconds(seconds);
    notification.smallIcon = smallIconName;
    notification.largeIcon = largeIconName;
    NotificationManager::SendNotification(std::move(notification));
}

}  // namespace

void NotificationManager::start() {
    ports::plug<ports::RemindersPort>(*this);
}

// The listeners are attached first, before anything new is scheduled.
void NotificationManager::prepareNotifications() {
    LoadNotification();
    Init();
}

void NotificationManager::rescheduleSupplyNotification() {
    notifications().cancel(supplyFullId);
}

void NotificationManager::LoadNotification() {
    // Reads the old flag and sets it in one step, so repeated calls don't add listeners.
    // onDisable() clears it, which lets a later call attach them again.
    if (std::exchange(isListening, true)) {
        return;
    }
    listen(notifications().delivered,
           [](const platform::Notification& arrived) { analytics().LocalNotificationRecived(arrived.title); });
    listen(platform::services().push.message,
           [](const platform::PushMessage& arrived) { analytics().PushNotification(arrived.title); });
}

void NotificationManager::Init() {
    engine::log("Notification_Visiblity: {}", ckFireCompleteTask::text("Notification_Visiblity"));
    // The channels are created before scheduling, since each notification names one of them.
    notifications().init({{gameChannel, "Game Alerts", "Game notifications"},
                          {newsChannel, "News", "News and Events"},
                          {reminderChannel, "Reminders", "Reminder notifications"}});
    notifications().dismissAll();
    invoke(&NotificationManager::scheduleAll, scheduleDelay);
}

// The inactivity reminders have no ids, so only cancelAll() removes them. Without it, every start
// would add three more.
void NotificationManager::scheduleAll() {
    notifications().cancelAll();
    ScheduleInActiveNotifications();
    SetDailyRewardNotification();
    SetDailyChallengeNotification();
}

void NotificationManager::SendNotification(platform::Notification notification) {
    if (notification.channel.empty()) {
        notification.channel = gameChannel;
    }
    notifications().schedule(std::move(notification));
}

void NotificationManager::RetentionReminderTest(const Msg& msg, const Msg& header, int seconds) {
    sendIn(header.Value, msg, seconds, reminderChannel, std::nullopt);
}

// The delays count from this call, so 2 days means 172,800 s from now. Each new run replaces the
// reminders and moves them on, and they arrive only if the player stays away that long.
void NotificationManager::ScheduleInActiveNotifications() {
    RetentionReminderTest(Msg::msg_2daysinactivity(), Msg::msg_2daysinactivity_header(), 2 * day);
    RetentionReminderTest(Msg::msg_5daysinactivity(), Msg::msg_5daysinactivity_header(), 5 * day);
    RetentionReminderTest(Msg::msg_7daysinactivity(), Msg::msg_7daysinactivity_header(), 7 * day);
}

// The old pair is cancelled before the checks, so that an early return leaves no outdated reminder
// behind.
void NotificationManager::SetDailyRewardNotification() {
    notifications().cancel(dailyRewardId);
    notifications().cancel(dailyRewardId_Reset);
    if (!DailyRewardManager::instance) {
        return;
    }
    const int left = DailyRewardManager::instance->countdown.totalSeconds();
    // Keeps the remaining seconds in the player's data as well.
    ckGameController::playerDaya->totalSecondRemainingDR = left;
    if (left != 0) {
        sendIn("Daily Reward", Msg::msg_DailyRewardNew(), left, gameChannel, dailyRewardId);
        // With 5 hours left, the new reward is announced in 18,000 s and this warning comes in
        // 14,400 s.
        sendIn("Daily Reward", Msg::msg_DailyReward_Before_Reset(), left - hour, gameChannel, dailyRewardId_Reset);
    }
}

// Also called by the daily refresh of the challenges, so it cancels its own two ids and leaves the
// other reminders pending.
void NotificationManager::SetDailyChallengeNotification() {
    notifications().cancel(dailyTaskId);
    notifications().cancel(dailyTaskId_Reset);
    // Players who haven't unlocked the challenges get no reminder of them.
    if (!dcOperationManager::instance || !dcOperationManager::isDailyChallengeStart()) {
        return;
    }
    const int left = dcOperationManager::instance->countdown.totalSeconds();
    ckGameController::playerDaya->totalSecondRemainingDC = left;
    if (left != 0) {
        sendIn("Daily Challenge", Msg::msg_dailyTask_avaliable(), left, gameChannel, dailyTaskId);
        // The warning here comes two hours ahead: with 10 hours left, the pair is set for 36,000 s
        // and 28,800 s.
        sendIn("Daily Challenge", Msg::msg_dailyTask_Before_Reset(), left - 2 * hour, gameChannel, dailyTaskId_Reset);
    }
}

}  // namespace zestora
