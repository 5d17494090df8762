/*
 * Implements calendar arithmetic on a single count of 100 ns ticks since the start of year 1.
 * `calendarTicks` turns calendar parts into ticks for both the constructor and `parse`, and
 * `calendarDay` goes the other way for the year, month, day and weekday. Sums pass through the
 * tick constructor, whose clamp keeps the count between 0 and `maxTicks`; other code here relies
 * on that range. The kind is only a tag until `toLocal` or `toUtc` asks the system for the zone
 * offset.
 */
#include "formats/date_time.h"

#include "formats/type.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace formats {
namespace {

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr std::int64_t unixEpochTicks = daysBeforeUnixEpoch * TimeSpan::ticksPerDay;
// `maxTicks` is about 3.16e18 and 2^62 about 4.61e18, so the ticks leave the top two bits free for
// the kind.
constexpr int kindShift = 62;

std::chrono::year_month_day calendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

// Gives nothing for a date or time that does not exist: `ok` refuses 30 February, for instance.
// The month and day have range checks of their own because chrono only promises to hold values up
// to 255. A second of 60 is refused.
std::optional<std::int64_t> calendarTicks(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = std::chrono::year(year) / month / day;
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return unixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * TimeSpan::ticksPerDay +
           (hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond;
}

/// How far local time is ahead of UTC at a moment given in UTC ticks.
TimeSpan zoneOffset(std::int64_t utcTicks) {
    const std::time_t moment = (utcTicks - unixEpochTicks) / TimeSpan::ticksPerSecond;
    std::tm local{};
    // The offset is positive east of Greenwich, one hour being 36,000,000,000 ticks. If the system
    // cannot convert the moment, local time is taken to equal UTC.
    return {localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::ticksPerSecond : 0};
}

/// Takes the parts of a date off the front of a text.
struct Scanner {
    std::string_view rest;

    bool skip(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Needs exactly `count` digits at the front; on failure both the text and `value` stay as they
    // were.
    bool digits(std::size_t count, int& value) {
        if (rest.size() < count || rest.substr(0, count).find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        value = std::stoi(std::string(rest.substr(0, count)));
        rest.remove_prefix(count);
        return true;
    }

    std::int64_t fractionTicks() {
        std::int64_t ticks = 0;
        int digit = 0;
        // The first digit is worth 1,000,000 ticks, so "25" gives 2,000,000 + 500,000. After seven
        // digits the unit is 0, and further digits are consumed without effect.
        for (std::int64_t unit = TimeSpan::ticksPerSecond / 10; digits(1, digit); unit /= 10) {
            ticks += digit * unit;
        }
        return ticks;
    }
};

}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    constexpr auto wholeSeconds = DateTime::maxTicks / ticksPerSecond;
    constexpr auto limit = static_cast<double>(wholeSeconds);
    // Clamping comes before rounding, as `llround` has no defined result for values out of range.
    // NaN would pass through the clamp and is caught first. 1.2346 seconds become 1235 ms, or
    // 12,350,000 ticks.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -limit, limit) * 1000) * ticksPerMillisecond};
}

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : tickCount(std::clamp<std::int64_t>(ticks, 0, maxTicks)), clock(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : clock(kind) {
    const auto ticks = calendarTicks(year, month, day, hour, minute, second);
    if (!ticks) {
        throw Error(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    tickCount = *ticks;
}

DateTime DateTime::fromUnixSeconds(double seconds) {
    return DateTime(unixEpochTicks, Kind::Utc).addSeconds(seconds);
}

double DateTime::toUnixSeconds() const {
    // Only a local time is converted; an unspecified one counts as UTC here.
    const DateTime utc = clock == Kind::Local ? toUtc() : *this;
    return (utc - DateTime(unixEpochTicks)).totalSeconds();
}

DateTime DateTime::fromBinary(std::int64_t binary) {
    // The unsigned shift brings in zeros instead of copies of the sign bit. The values 2 and 3
    // both read as `Local`.
    const auto kind = std::min(static_cast<int>(static_cast<std::uint64_t>(binary) >> kindShift), 2);
    return DateTime(binary & ((std::int64_t{1} << kindShift) - 1), static_cast<Kind>(kind));
}

std::int64_t DateTime::toBinary() const {
    return tickCount | static_cast<std::int64_t>(static_cast<std::uint64_t>(clock) << kindShift);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Scanner in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool valid = in.digits(4, year) && in.skip('-') && in.digits(2, month) && in.skip('-') && in.digits(2, day);
    if (valid && (in.skip('T') || in.skip(' '))) {
        // Once a T or space is there, hours and minutes are required and only the seconds may be
        // left out.
        valid = in.digits(2, hour) && in.skip(':') && in.digits(2, minute) && (!in.skip(':') || in.digits(2, second));
    }
    const std::int64_t fraction = in.skip('.') ? in.fractionTicks() : 0;
    const Kind kind = in.skip('Z') ? Kind::Utc : Kind::Unspecified;
    const auto ticks = calendarTicks(year, month, day, hour, minute, second);
    // The steps above run on even after a failure; the result is judged here, where leftover text
    // also counts as an error.
    if (!valid || !in.rest.empty() || !ticks) {
        return std::nullopt;
    }
    return DateTime(*ticks + fraction, kind);
}

std::string DateTime::toString() const {
    std::string text = format("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = tickCount % TimeSpan::ticksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    // Only UTC leaves a mark, so a local time is read back by `parse` as unspecified.
    return clock == Kind::Utc ? text + 'Z' : text;
}

std::string DateTime::format(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", year()},
                                                      {"MM", month()},
                                                      {"dd", day()},
                                                      {"HH", hour()},
                                                      {"mm", minute()},
                                                      {"ss", second()},
                                                      {"fff", timeOfDay().milliseconds()}};
    std::string text(pattern);
    for (const auto& [mark, value] : parts) {
        // The search can resume at the same place because the replacement is all digits and
        // matches no mark. The mark's length sets the width, so March under "MM" is "03". Letters
        // meant literally are replaced too if they spell a mark.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
        }
    }
    return text;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(tickCount).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(tickCount).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(tickCount).day()));
}

int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(calendarDay(tickCount)).c_encoding());
}

DateTime DateTime::toLocal() const {
    // `withKind` changes the tag alone; the offset then moves the ticks.
    return clock == Kind::Local ? *this : withKind(Kind::Local) + zoneOffset(tickCount);
}

DateTime DateTime::toUtc() const {
    if (clock == Kind::Utc) {
        return *this;
    }
    // The offset depends on the answer, so it is looked up again at a first guess.
    const std::int64_t guess = tickCount - zoneOffset(tickCount).ticks;
    // Take a zone that goes from +1 to +2 at 01:00 UTC. For 01:30 local on that day the first
    // lookup says +2 and the guess is 23:30 the day before; there the offset is +1, which gives
    // the right 00:30.
    return withKind(Kind::Utc) - zoneOffset(guess);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With both terms at most `maxTicks` in size, the sum fits in 64 bits, and the constructor
    // clamps it to the calendar.
    return DateTime(tickCount + std::clamp(span.ticks, -maxTicks, maxTicks), clock);
}

}  // namespace formats
