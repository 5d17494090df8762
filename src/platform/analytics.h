#pragma once

#include "platform/settings.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

struct EventParameter {
    std::string name;
    std::variant<int, std::string> value;
};

/// A sink for named events. The game has two: the analytics proper, and the app events of the social network.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The dependency check: answers whether the service is available.
    virtual void init(std::function<void(bool available)> done) = 0;
    virtual bool initialised() const = 0;

    /// Keeps the parameters' order and types. Never throws.
    virtual void logEvent(std::string_view name, const std::vector<EventParameter>& parameters = {}) = 0;
    /// Records that the app has come to the front.
    void activateApp() { logEvent("activate_app"); }
};

/// Appends {"time", "event", "parameters"} lines to a file, dropping the older half when it reaches its cap.
/// Switched off, it is still available but writes nothing.
std::unique_ptr<Analytics> makeFileAnalytics(const Settings::Analytics& settings, std::string path);

}  // namespace platform
