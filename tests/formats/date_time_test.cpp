/*
 * Checks a date type that counts ticks of 100 nanoseconds: its stored form, calendar arithmetic,
 * parsing and printing, and the change to and from local time.
 */
#include "formats/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using formats::DateTime;
using formats::TimeSpan;

TEST(DateTime, CountsTicksFromYearOneWithTheKindOnTop) {
    const DateTime epoch = DateTime::fromUnixSeconds(0);
    EXPECT_EQ(epoch.ticks(), 621'355'968'000'000'000);
    // The kind lies above the ticks; for this value it is a 1 in bit 62.
    EXPECT_EQ(epoch.toBinary(), epoch.ticks() + (std::int64_t{1} << 62));

    const DateTime local = DateTime::fromBinary(epoch.withKind(DateTime::Kind::Local).toBinary());
    // Equal although the kinds differ, so the comparison does not look at the kind and it is
    // checked apart.
    EXPECT_EQ(local, epoch);
    EXPECT_EQ(local.kind(), DateTime::Kind::Local);
}

TEST(DateTime, KnowsTheCalendarAndStaysInsideIt) {
    const DateTime leapDay = DateTime(2028, 2, 28, 23, 30).addHours(1);
    EXPECT_EQ(leapDay.format("dd/MM/yyyy HH:mm"), "29/02/2028 00:30");
    // 31 days of January and 29 of February. The weekday below counts from Sunday as 0, so 2 is a
    // Tuesday.
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    EXPECT_EQ(leapDay.dayOfWeek(), 2);
    EXPECT_EQ(leapDay - leapDay.date(), TimeSpan::fromMinutes(30));
    // Results beyond either end stop at the first moment of year 1 or within year 9999 and do not
    // overflow.
    EXPECT_EQ(DateTime().addDays(-1).toString(), "0001-01-01T00:00:00");
    EXPECT_EQ(leapDay.addDays(1e30).year(), 9999);
}

TEST(DateTime, ParsesWhatItPrintsAndNothingMalformed) {
    for (const char* text : {"2027-01-05T09:00:00", "2027-01-05T09:00:00.0000001Z"}) {
        EXPECT_EQ(DateTime::parse(text).value().toString(), text);
    }
    EXPECT_EQ(DateTime::parse("2018-03-31"), DateTime(2018, 3, 31));
    for (const char* text : {"", "2027-1-5", "2027-02-29", "2027-01-05T24:00", "2027-01-05T09", "2027-01-05 later"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST(DateTime, FollowsTheTimeZoneAcrossSummerTime) {
    // Copied into a string because setenv may invalidate the pointer from getenv.
    const std::string before = getenv("TZ") ? getenv("TZ") : ":/etc/localtime";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Clocks jump from 02:00 to 03:00 at 01:00 UTC that day, so the offset is one hour for the
    // first pair and two for the second.
    for (const auto& [utc, local] : {std::pair("2027-03-28T00:30:00Z", "2027-03-28T01:30:00"),
                                     std::pair("2027-03-28T01:30:00Z", "2027-03-28T03:30:00")}) {
        EXPECT_EQ(DateTime::parse(utc)->toLocal().toString(), local);
        EXPECT_EQ(DateTime::parse(local)->toUtc().toString(), utc);
    }
    // A failed EXPECT does not leave the test, so a mismatch still gets here and the zone is put
    // back for later tests.
    setenv("TZ", before.c_str(), 1);
    tzset();
}

}  // namespace
