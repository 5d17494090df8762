#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    /// These round to the millisecond.
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromMinutes(hours * 60); }
    static TimeSpan fromDays(double days) { return fromHours(days * 24); }

    /// The components as a countdown shows them; all carry the span's sign.
    int days() const { return static_cast<int>(ticks / ticksPerDay); }
    int hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    double totalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    double totalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // The check reads the literal 0 of the comparison it writes itself as a null pointer.
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// A calendar time in ticks since the start of year 1, tagged with the clock it was read from.
///
/// Comparison and subtraction look at the ticks alone: convert first when the kinds differ. Results are clamped to the
/// years 1 to 9999. There is no "now" here; the engine owns the clock.
class DateTime {
public:
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    /// The earliest time, which stored records use for "never".
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    /// Throws `Error` for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

    /// A UTC time.
    static DateTime fromUnixSeconds(double seconds);
    double toUnixSeconds() const;

    /// The ticks with the kind in the top two bits.
    static DateTime fromBinary(std::int64_t binary);
    std::int64_t toBinary() const;

    /// Reads "2027-01-05", or that with "T09:00", "T09:00:00" or "T09:00:00.25" (a space may stand for the T).
    /// A closing "Z" makes it UTC.
    static std::optional<DateTime> parse(std::string_view text);
    /// The form that `parse` reads back to the tick.
    std::string toString() const;
    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern.
    std::string format(std::string_view pattern) const;

    std::int64_t ticks() const { return tickCount; }
    Kind kind() const { return clock; }
    DateTime withKind(Kind kind) const { return DateTime(tickCount, kind); }

    int year() const;
    int month() const;      ///< from 1
    int day() const;        ///< from 1
    int dayOfYear() const;  ///< from 1
    int dayOfWeek() const;  ///< Sunday is 0
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    TimeSpan timeOfDay() const { return {tickCount % TimeSpan::ticksPerDay}; }
    /// Midnight of the same day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    /// By this computer's time zone. An unspecified time is taken to be of the other kind.
    DateTime toLocal() const;
    DateTime toUtc() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {tickCount - other.tickCount}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    bool operator==(DateTime other) const { return tickCount == other.tickCount; }
    std::strong_ordering operator<=>(DateTime other) const { return tickCount <=> other.tickCount; }

private:
    std::int64_t tickCount = 0;
    Kind clock = Kind::Unspecified;
};

}  // namespace formats
