/*
 * Checks date storage, duration texts and epoch conversions, mostly by comparing exact strings.
 * Three formatters are covered and their rules differ: they disagree on zero padding, on
 * separators, on whether seconds appear, and on what a zero duration yields, so one cannot stand
 * in for another. The fixture adds nothing to StoredStateTest; the store matters only for loading
 * dates. The epoch test depends on a local zone of UTC+2.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/time/DateTimeExtensions.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/TimeFormatter.h"
#include "platform/storage/StoredValue.h"

using engine::storage::StoredValue;
using engine::system::TimeSpan;
using Trevant::Common::Utils::TimeFormatter;

namespace {

class DateTimeUtilityTest : public StoredStateTest {};

TEST_F(DateTimeUtilityTest, LoadDateTimeFallsBackWithoutLosingTheStoredText) {
    const DateTime fallback(2022, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    // Absent: the default is stored and returned.
    EXPECT_EQ(DateTimeUtility::LoadDateTime("Absent", fallback), fallback);
    // Dates are stored as the decimal text of their binary form, not as readable dates.
    EXPECT_EQ(store->Read("Absent"), StoredValue::String(std::to_string(fallback.ToBinary())));
    // The text 0 is the minimum date.
    store->Prefill("Zero", StoredValue::String("0"));
    EXPECT_EQ(DateTimeUtility::LoadDateTime("Zero", fallback), DateTime::MinValue());
    EXPECT_EQ(log().ErrorCount(), 0u);
    // Letters: logged, the default returned, the text left as it was.
    store->Prefill("Letters", StoredValue::String("soon"));
    EXPECT_EQ(DateTimeUtility::LoadDateTime("Letters", fallback), fallback);
    EXPECT_EQ(log().ErrorCount(), 1u);
    // The unreadable text stays in the store, unlike the absent key above, which receives the
    // fallback.
    EXPECT_EQ(store->Read("Letters"), StoredValue::String("soon"));
    // An ISO text is accepted like the "MM/dd/yyyy HH:mm:ss" form.
    store->Prefill("Iso", StoredValue::String("2024-02-29T08:30:00"));
    EXPECT_EQ(DateTimeUtility::LoadDateTime("Iso", fallback), DateTime(2024, 2, 29, 8, 30, 0));
}

TEST_F(DateTimeUtilityTest, DateTextIsCultureIndependent) {
    // German formatting would separate the date parts with dots, so the slashes below show that
    // the current culture is ignored.
    ASSERT_TRUE(engine::system::CultureInfo::SetCurrent("de-DE"));
    EXPECT_EQ(DateTimeUtility::DateTimeToStringFormat(DateTime(2024, 3, 5, 17, 4, 9)), "03/05/2024 17:04:09");
}

// One case: the span, whether seconds are left out, and the text expected.
struct SpanRow {
    TimeSpan span;
    bool hideSeconds;
    const char* expected;
};

TEST_F(DateTimeUtilityTest, FormatTimeRemaining) {
    // Hours are totals, so two days give 48h. Once a larger unit shows, the smaller ones follow
    // even at zero, as in "1h 0m 0s". Hiding seconds has no effect on 59 seconds, which would
    // otherwise leave nothing to show, and less than one second gives an empty text.
    const SpanRow rows[] = {
        {TimeSpan(1, 2, 5), false, "1h 2m 5s"},
        {TimeSpan(1, 2, 5), true, "1h 2m"},
        {TimeSpan(1, 0, 0), false, "1h 0m 0s"},
        {TimeSpan(0, 0, 59), false, "59s"},
        {TimeSpan(0, 0, 59), true, "59s"},
        {TimeSpan(0, 3, 0), false, "3m 0s"},
        {TimeSpan(2, 0, 0, 0), true, "48h 0m"},
        {TimeSpan::FromMilliseconds(500), false, ""},
        {TimeSpan(0), false, ""},
        {TimeSpan(0, 0, -5), false, ""},
        // Just below two hours shows one hour beside 59 minutes, never two.
        {TimeSpan(TimeSpan::TicksPerHour * 2 - 1), false, "1h 59m 59s"},
    };
    for (const SpanRow& row : rows)
        EXPECT_EQ(DateTimeUtility::FormatTimeRemaining(row.span, row.hideSeconds), row.expected) << row.expected;
}

TEST_F(DateTimeUtilityTest, FormatTimeAdaptiveShowsTheTwoLargestUnits) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the 5 is dropped and the second unit is
    // padded to two digits.
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(3725), "1h 02m");
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(90061), "1d 01h");
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(65), "1m 05s");
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(59.4), "59s");
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(0), "0s");
    // A negative duration is shown as zero.
    EXPECT_EQ(TimeFormatter::FormatTimeAdaptive(-3), "0s");
}

TEST_F(DateTimeUtilityTest, ShortFormats) {
    EXPECT_EQ(DateTimeExtensions::FormatTimeSpan(TimeSpan(1, 30, 0)), "1h:30m");
    EXPECT_EQ(DateTimeExtensions::FormatTimeSpan(TimeSpan(2, 0, 0)), "2h");
    // Seconds never show here, so 45 of them read as "0m"; whole hours, as in the line above, drop
    // the minutes.
    EXPECT_EQ(DateTimeExtensions::FormatTimeSpan(TimeSpan(0, 0, 45)), "0m");
    EXPECT_EQ(DateTimeExtensions::FormatTimeSpan(TimeSpan(1, 0, 30, 0)), "24h:30m");
    EXPECT_EQ(DateTimeExtensions::ToDayTime(DateTime(2024, 3, 5, 17, 4, 9)), "05:04 PM");
}

TEST_F(DateTimeUtilityTest, EpochTimestampsCountTheInstant) {
    const DateTime utc(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc);
    const std::int64_t expected = 1710504000;
    EXPECT_EQ(DateTimeExtensions::ConvertToEpochTimestamp(utc), expected);
    // The local value reads two hours later on the clock, so it must be converted back to UTC
    // before counting.
    EXPECT_EQ(DateTimeExtensions::ConvertToEpochTimestamp(utc.ToLocalTime()), expected) << "same instant, local kind";
    EXPECT_EQ(DateTimeExtensions::ConvertToEpochTimestamp(DateTime(2024, 3, 15, 12, 0, 0)), expected)
        << "unspecified counts as UTC";
    EXPECT_EQ(DateTimeExtensions::ConvertToEpochTimestampMillis(utc.AddMilliseconds(250)), expected * 1000 + 250);
    const DateTime back = DateTimeExtensions::ToDateTime(expected);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // The expected value has no kind while the result is local, so equality compares only the
    // clock reading; that is why the kind is checked separately.
    EXPECT_EQ(back, DateTime(2024, 3, 15, 14, 0, 0)) << "shown in the UTC+2 zone";
}

}  // namespace
