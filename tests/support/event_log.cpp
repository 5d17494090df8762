/*
 * Reads a file with one JSON event per line and answers questions about it. All parsing happens in
 * the constructor, and the queries walk the stored events in file order, so a later change of the
 * file needs a new EventLog.
 */
#include "support/event_log.h"

#include "formats/files.h"
#include "formats/json.h"
#include "formats/text.h"

#include <nlohmann/json.hpp>

namespace support {

EventLog::EventLog(const std::string& path) {
    // A file that cannot be read counts as an empty log.
    for (const std::string& line : formats::split(formats::readFile(path).value_or(""), '\n')) {
        if (!line.empty()) {
            const formats::Json event = formats::parseJson(line);
            events.push_back({event.at("event"), event.at("parameters").dump()});
        }
    }
}

std::vector<std::string> EventLog::names() const {
    std::vector<std::string> found;
    for (const Event& event : events) {
        found.push_back(event.name);
    }
    return found;
}

std::vector<std::string> EventLog::parametersOf(std::string_view name) const {
    std::vector<std::string> found;
    for (const Event& event : events) {
        if (event.name == name) {
            found.push_back(event.parameters);
        }
    }
    return found;
}

// Each event can match one wanted name at most: a, b, c contains a, c but not c, a or a, a. An
// empty list is found in any log.
bool EventLog::hasInOrder(const std::vector<std::string>& wanted) const {
    auto next = wanted.begin();
    for (const Event& event : events) {
        if (next != wanted.end() && event.name == *next) {
            ++next;
        }
    }
    return next == wanted.end();
}

}  // namespace support
