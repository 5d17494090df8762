/*
 * Checks, from a table of time pairs, whether a day that ends with a given hour has turned between
 * two moments.
 */
#include "liveops/day_clock.h"

#include <gtest/gtest.h>

namespace zestora {
namespace {

formats::DateTime at(std::string_view text) {
    return formats::DateTime::parse(text).value();
}

TEST(DayClock, TheDayTurnsOnceAtTheEndOfItsHour) {
    // With hour 18 the turn falls at 18:59:59. From 20:00 to 09:00 the next morning none is
    // passed, but from 30 May 20:00 to 1 June 09:00 the one on 31 May is. A clock set back turns
    // nothing.
    const struct {
        const char* since;
        const char* now;
        bool hasTurned;
    } cases[] = {
        {"2027-05-10T10:00", "2027-05-10T18:59:58", false}, {"2027-05-10T10:00", "2027-05-10T18:59:59", true},
        {"2027-05-10T18:59:59", "2027-05-10T19:00", false}, {"2027-05-10T18:30", "2027-05-11T09:00", true},
        {"2027-05-10T20:00", "2027-05-11T09:00", false},    {"2027-05-30T20:00", "2027-06-01T09:00", true},
        {"2026-12-31T20:00", "2027-01-01T09:00", false},    {"2026-05-10T20:00", "2027-05-10T09:00", true},
        {"2027-05-10T20:00", "2027-05-01T20:00", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(hasDayTurned(18, at(each.since), at(each.now)), each.hasTurned) << each.since << " to " << each.now;
    }
}

}  // namespace
}  // namespace zestora
