#include "liveops/day_clock.h"

#include "formats/text.h"
#include "platform/services.h"

namespace zestora {

Countdown Countdown::to(int hour, formats::DateTime now) {
    return {(hour - now.hour() + 24) % 24, 59 - now.minute(), 59 - now.second()};
}

bool hasDayTurned(int hour, formats::DateTime since, formats::DateTime now) {
    const formats::DateTime today = now.date().addHours(hour + 1).addSeconds(-1);
    const formats::DateTime lastTurn = today <= now ? today : today.addDays(-1);
    return lastTurn > since;
}

formats::DateTime storedTime(std::string_view key) {
    constexpr int lastYear = 9999;
    const std::optional<std::int64_t> binary = formats::parseLong(platform::services().preferences.getString(key));
    const formats::DateTime time = formats::DateTime::fromBinary(binary.value_or(0));
    // A number beyond the calendar reads as its last moment, which would hold the next day off for ever.
    return time.year() < lastYear ? time : formats::DateTime();
}

void storeTime(std::string_view key, formats::DateTime time) {
    platform::services().preferences.setString(key, std::to_string(time.toBinary()));
}

}  // namespace zestora
