/*
 * Pins down how cron schedules are searched, turned into time windows and described in words. The
 * searches work in whole days and then set the hour, so a result on the current day can lie on
 * either side of the current time, and the window check has to allow for that. Failures come back
 * as the minimum date with a logged error rather than as an exception, which is why several tests
 * read the log.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/time/CronTabUtility.h"
#include "platform/runtime/testing/WorldTest.h"

using engine::system::DateTime;
using engine::system::TimeSpan;

namespace {

class CronTabUtilityTest : public engine::testing::WorldTest {};

// 2025-01-01 is a Wednesday.
struct SearchRow {
    const char* name;
    DateTime now;
    const char* schedule;
    DateTime last;
    DateTime next;
};

TEST_F(CronTabUtilityTest, LastAndNextOccurrences) {
    // Weekdays count from Sunday as 0, so this Wednesday is 3. From here a Friday schedule gives
    // the 8th as last and the 15th as next.
    const DateTime wednesday(2024, 3, 13, 15, 0, 0);
    const SearchRow rows[] = {
        // Both searches start on the day itself, whatever the time of day.
        {"SameDayEarlier", wednesday, "0 10 * * 3", DateTime(2024, 3, 13, 10, 0, 0), DateTime(2024, 3, 13, 10, 0, 0)},
        {"SameDayLater", wednesday, "0 18 * * 3", DateTime(2024, 3, 13, 18, 0, 0), DateTime(2024, 3, 13, 18, 0, 0)},
        // The minute field is not read: the occurrence is on the hour.
        {"MinuteFieldIgnored", wednesday, "45 10 * * 3", DateTime(2024, 3, 13, 10, 0, 0), DateTime(2024, 3, 13, 10, 0, 0)},
        {"OtherWeekday", wednesday, "0 10 * * 5", DateTime(2024, 3, 8, 10, 0, 0), DateTime(2024, 3, 15, 10, 0, 0)},
        {"AcrossMonthEnd", DateTime(2024, 3, 2, 9, 0, 0), "0 10 * * 4", DateTime(2024, 2, 29, 10, 0, 0),
         DateTime(2024, 3, 7, 10, 0, 0)},
        {"FirstOfTheMonth", DateTime(2024, 1, 30, 9, 0, 0), "0 6 1 * *", DateTime(2024, 1, 1, 6, 0, 0),
         DateTime(2024, 2, 1, 6, 0, 0)},
        {"AcrossYearEnd", DateTime(2025, 1, 2, 9, 0, 0), "0 20 * * 5", DateTime(2024, 12, 27, 20, 0, 0),
         DateTime(2025, 1, 3, 20, 0, 0)},
        {"NewYearsDay", DateTime(2024, 12, 31, 23, 0, 0), "0 8 1 1 *", DateTime(2024, 1, 1, 8, 0, 0),
         DateTime(2025, 1, 1, 8, 0, 0)},
        {"LeapDay", DateTime(2025, 3, 1, 0, 0, 0), "0 0 29 2 *", DateTime(2024, 2, 29, 0, 0, 0),
         DateTime(2028, 2, 29, 0, 0, 0)},
    };
    // Each row runs both searches. The leap day row makes them reach furthest: from March 2025
    // back to February 2024 and forward to February 2028.
    for (const SearchRow& row : rows) {
        EXPECT_EQ(CronTabUtility::GetLastDateFromCron(row.now, row.schedule), row.last) << row.name;
        EXPECT_EQ(CronTabUtility::GetNextDateFromCron(row.now, row.schedule), row.next) << row.name;
    }
}

TEST_F(CronTabUtilityTest, LastSearchLogsEveryRound) {
    CronTabUtility::GetLastDateFromCron(DateTime(2024, 3, 13, 15, 0, 0), "0 10 * * 1");
    std::size_t misses = 0;
    // The comparison yields true or false, which adds 1 or 0 to the count.
    for (const auto& line : log().Lines()) misses += line.text.starts_with("CRON !match previousOccurrence: ");
    EXPECT_EQ(misses, 2u) << "Wednesday, Tuesday, then Monday matches";
    EXPECT_TRUE(log().Lines().front().text.starts_with("CRON previousOccurrence:"));
    EXPECT_TRUE(log().Lines().front().text.ends_with("  10"));
}

TEST_F(CronTabUtilityTest, TimeMissingIsNegativeEarlierOnTheSameDay) {
    // The next occurrence is 10:00 on the same day, and 10:00 minus 15:00 is minus five hours.
    // Callers must expect a negative wait.
    EXPECT_EQ(CronTabUtility::TimeMissingToNextCronTab(DateTime(2024, 3, 13, 15, 0, 0), "0 10 * * 3"),
              TimeSpan(-5, 0, 0));
    EXPECT_EQ(CronTabUtility::GetNextDateFromCron(DateTime(2024, 3, 13, 15, 0, 0), ""), DateTime::MinValue());
}

TEST_F(CronTabUtilityTest, WindowFromFridayToMonday) {
    const char* start = "0 10 * * 5";
    const char* end = "0 10 * * 1";
    struct Row {
        DateTime now;
        bool inside;
    };
    // The two Friday mornings before the start are the hard rows: the search for the last start
    // already returns 10:00 of that day, which is still ahead of the current time, so finding a
    // start is not enough to be inside. Both ends belong to the window.
    const Row rows[] = {
        {DateTime(2024, 3, 15, 9, 0, 0), false},   // Friday before the start hour
        {DateTime(2024, 3, 15, 10, 0, 0), true},   // the start itself
        {DateTime(2024, 3, 15, 11, 0, 0), true},
        {DateTime(2024, 3, 17, 23, 0, 0), true},   // Sunday
        {DateTime(2024, 3, 18, 9, 0, 0), true},    // Monday before the end hour
        {DateTime(2024, 3, 18, 10, 0, 0), true},   // the end itself
        {DateTime(2024, 3, 18, 11, 0, 0), false},  // Monday after it
        {DateTime(2024, 3, 20, 12, 0, 0), false},  // Wednesday, between two windows
        {DateTime(2024, 3, 22, 9, 59, 0), false},  // the next Friday, just before it opens again
    };
    for (const Row& row : rows)
        EXPECT_EQ(CronTabUtility::CheckIfDateIsInsideCronTabInterval(row.now, start, end), row.inside)
            << row.now.ToString();
}

TEST_F(CronTabUtilityTest, UnusableSchedulesAreLoggedAndGiveTheMinimumDate) {
    const DateTime now(2024, 3, 13, 15, 0, 0);
    // In order: a field too few, no fixed hour, an hour past 23, a weekday range, a date that does
    // not exist in any year, and a weekday past 6. The searches take no ranges, although the day
    // descriptions below do.
    const char* schedules[] = {"0 10 * *", "0 * * * 5", "0 25 * * 5", "0 10 * * 1-5", "0 10 31 2 *", "0 10 * * 7"};
    for (const char* schedule : schedules) {
        // Cleared for each schedule so that the count of two means one error from each search.
        log().Clear();
        EXPECT_EQ(CronTabUtility::GetLastDateFromCron(now, schedule), DateTime::MinValue()) << schedule;
        EXPECT_EQ(CronTabUtility::GetNextDateFromCron(now, schedule), DateTime::MinValue()) << schedule;
        EXPECT_EQ(log().ErrorCount(), 2u) << schedule;
    }
}

TEST_F(CronTabUtilityTest, DayDescriptions) {
    struct Row {
        const char* schedule;
        const char* expected;
    };
    // A range may wrap past the end of the week, as 5-0 does. In a list, entries that are not
    // numbers are dropped and a number without a day name is printed as it stands, so a lone x
    // leaves an empty text. A malformed range gets its own message instead.
    const Row rows[] = {
        {"0 10 * * *", "Every day"},
        {"0 10 * * 5-0", "From Friday to Sunday"},
        {"0 10 * * 1,3,x", "Monday, Wednesday"},
        {"0 10 * * 2,9", "Tuesday, 9"},
        {"0 10 * * x", ""},
        {"0 10 * *", "Invalid Cron expression format."},
        {"0 10 * * * *", "Invalid Cron expression format."},
        {"0 10 * * a-b", "No specific days matched the Cron expression."},
        {"0 10 * * 1-2-3", "No specific days matched the Cron expression."},
    };
    for (const Row& row : rows) EXPECT_EQ(CronTabUtility::GetDaysFromCronExpression(row.schedule), row.expected) << row.schedule;
}

}  // namespace
