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
    const std::optional<std::int64_t> binary = formats::parseLong(platform::services().preferences.getString(key));
    return binary ? formats::DateTime::fromBinary(*binary) : formats::DateTime();
}

void storeTime(std::string_view key, formats::DateTime time) {
    platform::services().preferences.setString(key, std::to_string(time.toBinary()));
}

}  // namespace zestora
