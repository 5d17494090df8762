#pragma once

#include "formats/date_time.h"

// Rewards and challenges each turn over once a day, at the last second of an hour of their own: H:59:59 local time.
namespace zestora {

/// The time left until the next turn.
struct Countdown {
    int hourCount = 0;
    int minuteCount = 0;
    int secondCount = 0;

    static Countdown to(int hour, formats::DateTime now);
    int totalSeconds() const { return (hourCount * 60 + minuteCount) * 60 + secondCount; }
};

/// Whether a turn lies after `since` and not after `now`.
bool hasDayTurned(int hour, formats::DateTime since, formats::DateTime now);

/// A time kept in the preferences as the decimal text of its binary form. Missing or unreadable, it is the earliest.
formats::DateTime storedTime(std::string_view key);
void storeTime(std::string_view key, formats::DateTime time);

}  // namespace zestora
