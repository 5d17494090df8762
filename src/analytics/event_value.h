#pragma once

#include "analytics/event_parameter.h"
#include "core/game/cuisine.h"

#include <string>
#include <utility>
#include <vector>

namespace zestora {

/// What a sender is given: a text, or a number that stands for its text. An empty text is not the same as 0.
struct EventValue {
    EventValue() = default;
    EventValue(std::string text) : text(std::move(text)) {}
    EventValue(std::string_view text) : text(text) {}
    EventValue(const char* text) : text(text) {}
    EventValue(int number) : text(std::to_string(number)) {}
    EventValue(EnumCusine cuisine) : EventValue(static_cast<int>(cuisine)) {}
    EventValue(bool) = delete;

    static EventValue yesOrNo(bool flag) { return flag ? "Yes" : "No"; }
    static EventValue trueOrFalse(bool flag) { return flag ? "True" : "False"; }

    std::string text;
};

/// An event's parameters, in the order in which they are sent.
using EventData = std::vector<std::pair<EventParameter::Name, EventValue>>;

}  // namespace zestora
