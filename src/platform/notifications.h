#pragma once

#include "engine/base/event.h"
#include "formats/fields.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string channel;
    formats::DateTime deliveryTime;  ///< UTC
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    bool reschedule = false;

    static void describe(formats::Fields<Notification>& field);
};

/// Local notifications. Calls before `init` do nothing.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void init(const std::vector<NotificationChannel>& channels) = 0;

    /// Replaces a pending one of the same id. One whose time has passed is dropped.
    virtual void schedule(Notification notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    /// Takes the delivered ones off the display.
    virtual void dismissAll() = 0;
    virtual const std::vector<Notification>& pending() const = 0;

    virtual void poll() = 0;

    /// One has fallen due while the game runs.
    engine::Event<const Notification&> delivered;
};

/// Keeps the pending entries in a JSON file and displays nothing.
std::unique_ptr<Notifications> makeFileNotifications(std::string path);

}  // namespace platform
