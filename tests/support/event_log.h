#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What one of the two analytics files of a data folder holds.
class EventLog {
public:
    explicit EventLog(const std::string& path);

    /// In the order sent.
    std::vector<std::string> names() const;
    /// The parameters of each event of that name, as JSON.
    std::vector<std::string> parametersOf(std::string_view name) const;
    /// Whether these were sent in this order, whatever came between them.
    bool hasInOrder(const std::vector<std::string>& wanted) const;

private:
    struct Event {
        std::string name;
        std::string parameters;
    };

    std::vector<Event> events;
};

}  // namespace support
