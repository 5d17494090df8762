/*
 * Keeps the pending notifications in memory and mirrors them in a JSON file. The first init loads
 * the file and opens the list for schedule; poll raises delivered for what has come due and drops
 * it. Changes set a flag, and store, called from poll and from the destructor, writes only when it
 * is set. Without init the list stays empty and the flag unset, so closing leaves the file as it
 * was.
 */
#include "platform/notifications.h"

#include "engine/base/time.h"
#include "formats/files.h"
#include "formats/json.h"
#include "platform/writing.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

bool isDue(const Notification& notification) {
    return notification.deliveryTime <= engine::nowUtc();
}

class FileNotifications final : public Notifications {
public:
    explicit FileNotifications(std::string path) : path(std::move(path)) {}
    ~FileNotifications() override { store(); }

    void init(const std::vector<NotificationChannel>& /*channels*/) override {
        if (!std::exchange(started, true)) {
            load();
            drop(isDue);  // they fell due while the game was closed
        }
    }

    void schedule(Notification notification) override {
        // The old entry goes even when the new one is already due and is not added. Entries
        // without an id do not replace one another.
        if (notification.id) {
            cancel(*notification.id);
        }
        if (started && !isDue(notification)) {
            entries.push_back(std::move(notification));
            changed = true;
        }
    }

    void cancel(int id) override {
        drop([id](const Notification& entry) { return entry.id == id; });
    }

    void cancelAll() override {
        drop([](const Notification&) { return true; });
    }

    void dismissAll() override {}

    const std::vector<Notification>& pending() const override { return entries; }

    void poll() override {
        // One reading of the clock serves both the loop and the drop; with two, an entry that fell
        // due in between would vanish without its event.
        const formats::DateTime now = engine::nowUtc();
        const auto hasCome = [now](const Notification& entry) { return entry.deliveryTime <= now; };
        for (const Notification& entry : entries) {
            if (hasCome(entry)) {
                // The posted call holds a copy, since the entry is erased below.
                engine::post([this, entry] { delivered.raise(entry); });
            }
        }
        drop(hasCome);
        store();
    }

private:
    template <class Condition>
    void drop(Condition condition) {
        // The |= keeps an earlier change that has not been written yet.
        changed |= std::erase_if(entries, condition) > 0;
    }

    void load() {
        try {
            // A missing file reads as an empty list.
            entries = formats::fromJson<std::vector<Notification>>(formats::readFile(path).value_or("[]"));
        } catch (const formats::Error& error) {
            engine::logWarning("The pending notifications are unreadable: {}", error.what());
        }
    }

    void store() {
        if (std::exchange(changed, false)) {
            tryWriting([this] { formats::replaceFile(path, formats::toJson(entries)); });
        }
    }

    std::string path;
    std::vector<Notification> entries;
    bool started = false;
    bool changed = false;
};

}  // namespace

void Notification::describe(formats::Fields<Notification>& field) {
    field("id", &Notification::id);
    field("title", &Notification::title);
    field("body", &Notification::body);
    field("channel", &Notification::channel);
    field("deliveryTime", &Notification::deliveryTime);
    field("smallIcon", &Notification::smallIcon);
    field("largeIcon", &Notification::largeIcon);
    field("badgeNumber", &Notification::badgeNumber);
    field("reschedule", &Notification::reschedule);
}

std::unique_ptr<Notifications> makeFileNotifications(std::string path) {
    return std::make_unique<FileNotifications>(std::move(path));
}

}  // namespace platform
