#include <gtest/gtest.h>

#include "debug/CheatClock.h"

namespace {

using engine::system::DateTime;
using engine::system::DateTimeKind;
using engine::system::TimeSpan;

TEST(CheatClockTest, MovesKeepWholeSecondsAndSplitTheSum) {
    struct Case {
        CheatClock stored;
        TimeSpan delta;
        CheatClock expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, TimeSpan::FromHours(4), {4, 0, 0}},
        {{1.75f, 0, 0}, TimeSpan::FromHours(4), {5, 0, 0}},           // a stored fraction of an hour is lost
        {{0, 0, 59.9f}, TimeSpan::FromSeconds(1.6), {0, 1, 0}},       // fractions on both sides dropped
        {{0, 90, 0}, TimeSpan::Zero(), {1, 30, 0}},                   // minutes past 59 carry into hours
        {{-1, 0, 0}, TimeSpan::FromMinutes(30), {0, -30, 0}},         // components keep the sum's sign
        {{0, 0, 0}, TimeSpan::FromDays(2) + TimeSpan::FromSeconds(61), {48, 1, 1}},
        {{0, 0, 0}, -TimeSpan::FromSeconds(3725.5), {-1, -2, -5}},
    };
    for (const Case& c : cases) {
        const CheatClock moved = c.stored.MovedBy(c.delta);
        EXPECT_EQ(moved, c.expected) << c.stored.hours << " " << c.stored.minutes << " " << c.stored.seconds << " + "
                                     << c.delta.TotalSeconds() << " s gave " << moved.hours << " " << moved.minutes
                                     << " " << moved.seconds;
    }
}

// 2026-12-25 is a Friday.
TEST(CheatClockTest, JumpTargetsAreTheNextFridayMidnightAndMondayNoon) {
    struct Case {
        int day;  // of December 2026
        int hour;
        int fridayDay;
        int mondayDay;
    };
    const Case cases[] = {
        {25, 10, 32, 28},  // Friday: the Friday a week on (January 1st)
        {26, 0, 32, 28},   // Saturday
        {27, 23, 32, 28},  // Sunday
        {28, 12, 32, 35},  // Monday noon: the next Monday
        {31, 23, 32, 35},  // Thursday
    };
    const DateTime december(2026, 12, 1, 0, 0, 0, 0, DateTimeKind::Local);
    for (const Case& c : cases) {
        const DateTime from = december.AddDays(c.day - 1).AddHours(c.hour).AddMinutes(17);
        EXPECT_EQ(CheatClock::GetNextFriday(from), december.AddDays(c.fridayDay - 1)) << c.day;
        EXPECT_EQ(CheatClock::GetBetweenEventsTime(from), december.AddDays(c.mondayDay - 1).AddHours(12)) << c.day;
    }
}

}  // namespace
