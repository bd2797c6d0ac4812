/*
 * Checks the game's timestamp, a count of seconds as a double that starts at 08:00 UTC on 1
 * January 1970, by moving a manual clock that the time object keeps reading.
 */
#include "game/flow/services/time/DateTimeExt.h"

#include <gtest/gtest.h>

#include "game/flow/services/time/ManualClock.h"

namespace {

using namespace std::chrono;
using Halvex::Tools::DateTimeExt;
using Halvex::Tools::ManualClock;

TEST(DateTimeExt, CountsSecondsFromEightInTheMorningOfNewYear1970Utc) {
    struct Case {
        system_clock::time_point utc;
        double expected;
    };
    const sys_days newYear1970 = year{1970} / January / 1;
    // Midnight of 2 January is 16 hours after the start, 16 * 3600 = 57600. Midnight of 1 January
    // is 8 hours before it, so the count goes negative.
    const Case cases[] = {
        {newYear1970 + 8h, 0.0},
        {sys_days{year{1970} / January / 2}, 57600.0},
        {newYear1970, -28800.0},
        {newYear1970 + 8h + 250ms, 0.25},
        {sys_days{year{2026} / December / 22} + 23h + 15min, 1797952500.0},
    };
    ManualClock clock;
    DateTimeExt time(clock);
    for (const Case& c : cases) {
        clock.Set(c.utc);
        EXPECT_DOUBLE_EQ(time.GetCurrentUnixTimestamp(), c.expected);
    }
}

TEST(DateTimeExt, FollowsTheInjectedClock) {
    ManualClock clock(sys_days{year{2025} / March / 1});
    DateTimeExt time(clock);
    const double before = time.GetCurrentUnixTimestamp();
    clock.Advance(90s + 500ms);
    EXPECT_DOUBLE_EQ(time.GetCurrentUnixTimestamp() - before, 90.5);
}

}  // namespace
