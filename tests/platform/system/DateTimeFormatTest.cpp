/*
 * Checks how dates and time spans become text and how texts become dates. Tables of cases run
 * through loops: a value goes to ToString with a pattern and a culture, and a text goes to the
 * general, round-trip, web or exact parser. The local zone and the current culture are state
 * outside the values, so a test that depends on the zone sets it before converting. The Try forms
 * report failure by returning false with an error text, while Parse and ToString throw FormatError
 * on bad input.
 */
#include "ClockFixture.h"

#include "platform/system/DateTime.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/Errors.h"

#include <cmath>

using namespace engine::system;

namespace {

using DateTimeFormatTest = SystemFixture;

struct FormatCase {
    DateTime value;
    const char* format;
    const char* culture;
    const char* expected;
};

TEST_F(DateTimeFormatTest, FormatCodes) {
    // The local row of the "o" pattern ends in this offset, +02:00. The same pattern ends in Z for
    // the UTC value and in nothing for a value with no kind.
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(2, 0, 0)));
    // The parts tell similar codes apart: hour 14 is 14 for HH but 02 for hh, and 89 milliseconds
    // need the leading zero in 089. In am, hour 0 has to read 12 on a 12-hour clock.
    const DateTime pm(2024, 3, 9, 14, 5, 7, 89, DateTimeKind::Utc);
    const DateTime am(2024, 3, 9, 0, 5, 7);
    // A lone letter is a standard code, and % turns it into a custom one: "d" writes 3/9/2024 but
    // "%d" writes 9. FFF drops trailing zeros, and the point as well when no digit is left, so am
    // ends at 00:05:07. Quotes and backslashes make letters literal.
    const FormatCase cases[] = {
        {pm, "MM/dd/yyyy HH:mm:ss", "", "03/09/2024 14:05:07"},
        // "/" and ":" are the culture's separators.
        {pm, "MM/dd/yyyy HH:mm:ss", "de-DE", "03.09.2024 14:05:07"},
        {pm, "yyyy-MM-dd", "", "2024-03-09"},
        {pm, "o", "", "2024-03-09T14:05:07.0890000Z"},
        {am, "o", "", "2024-03-09T00:05:07.0000000"},
        {DateTime(2024, 3, 9, 14, 5, 7, DateTimeKind::Local), "o", "", "2024-03-09T14:05:07.0000000+02:00"},
        {pm, "yyyy-MM-ddTHH:mm:ss.fffZ", "", "2024-03-09T14:05:07.089Z"},
        {pm, "r", "de-DE", "Sat, 09 Mar 2024 14:05:07 GMT"},
        {pm, "", "", "03/09/2024 14:05:07"},
        {pm, "", "en-US", "3/9/2024 2:05:07 PM"},
        {am, "", "en-US", "3/9/2024 12:05:07 AM"},
        {pm, "", "de-DE", "09.03.2024 14:05:07"},
        {pm, "hh:mm tt", "en-US", "02:05 PM"},
        {pm, "h:m:s t", "", "2:5:7 P"},
        {pm, "d", "en-US", "3/9/2024"},
        {pm, "D", "en-US", "Saturday, March 9, 2024"},
        {pm, "dddd d MMMM yy", "de-DE", "Samstag 9 März 24"},
        {pm, "ddd MMM", "", "Sat Mar"},
        {pm, "s", "", "2024-03-09T14:05:07"},
        {pm, "u", "", "2024-03-09 14:05:07Z"},
        {pm, "HH:mm:ss.FFF", "", "14:05:07.089"},
        {am, "HH:mm:ss.FFF", "", "00:05:07"},
        {pm, "'Day' dd \\a\\t H", "", "Day 09 at 14"},
        {pm, "%d", "", "9"},
        {pm, "K|zzz", "", "Z|+00:00"},
        {am, "%K", "", ""},
        {DateTime(5, 1, 1), "yyyy yy y", "", "0005 05 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format, CultureInfo::Find(c.culture)), c.expected) << "format " << c.format;
    }
}

TEST_F(DateTimeFormatTest, BadPatternsAreFormatErrors) {
    const DateTime d(2024, 1, 1);
    // In turn: a lone letter that is no standard code, a quote that is never closed, eight f where
    // ticks give seven decimals at most, and a backslash with nothing after it to escape.
    for (const char* f : {"Q", "'open", "ffffffff", "HH\\"}) {
        std::string out, error;
        EXPECT_FALSE(DateTimeFormat::TryFormat(d, f, CultureInfo::Invariant(), out, &error)) << f;
        EXPECT_FALSE(error.empty()) << f;
        EXPECT_THROW(d.ToString(f), FormatError) << f;
    }
}

TEST_F(DateTimeFormatTest, GeneralParse) {
    // The zoned cases depend on this offset: 14:05:07 at +03:00 is 11:05:07 UTC, which is 12:05:07
    // at +1. The offset in the text is used but not kept.
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(1, 0, 0)));
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"12/31/2024 23:59:00", DateTime(2024, 12, 31, 23, 59, 0), DateTimeKind::Unspecified},
        {"1/2/2024 3:04:05", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"3/9/2024 2:05:07 PM", DateTime(2024, 3, 9, 14, 5, 7), DateTimeKind::Unspecified},
        {"2024-03-09", DateTime(2024, 3, 9), DateTimeKind::Unspecified},
        {"2024-03-09T14:05:07.5", DateTime(2024, 3, 9, 14, 5, 7, 500), DateTimeKind::Unspecified},
        // With a zone: converted to local time (+1 here), local kind.
        {"2024-03-09T14:05:07Z", DateTime(2024, 3, 9, 15, 5, 7), DateTimeKind::Local},
        {"2024-03-09T14:05:07.0000000+03:00", DateTime(2024, 3, 9, 12, 5, 7), DateTimeKind::Local},
        {" Sun, 06 Nov 1994 08:49:37 GMT ", DateTime(1994, 11, 6, 9, 49, 37), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        DateTime d;
        std::string error;
        ASSERT_TRUE(DateTime::TryParse(c.text, d, &error)) << c.text << ": " << error;
        EXPECT_EQ(d, c.expected) << c.text;
        // Needed beside the comparison above, because == looks at the ticks and ignores the kind.
        EXPECT_EQ(d.Kind(), c.kind) << c.text;
    }
    // The month comes first, so 13/01 has no valid month. A two-digit year is refused here,
    // although the exact parser takes one through yy.
    for (const char* bad : {"", "letters", "13/01/2024 00:00:00", "02/30/2024", "2024-01-01T25:00:00", "1/1/24"}) {
        DateTime d;
        std::string error;
        EXPECT_FALSE(DateTime::TryParse(bad, d, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_THROW(DateTime::Parse("nope"), FormatError);
}

TEST_F(DateTimeFormatTest, RoundTripParseKeepsTheKind) {
    // This zone has daylight saving, so the July and January local values are written with
    // different offsets, +02:00 and +01:00, and each has to lead back to its own local time.
    TimeZone::SetLocal(Berlin());
    // The extra 1234567 ticks fill all seven decimals, so a parser that kept only milliseconds
    // would lose the last four digits and fail.
    const DateTime values[] = {DateTime(2024, 7, 1, 10, 11, 12, DateTimeKind::Utc).AddTicks(1234567),
                               DateTime(2024, 7, 1, 10, 11, 12, DateTimeKind::Local),
                               DateTime(2024, 1, 1, 10, 11, 12, DateTimeKind::Local),
                               DateTime(2024, 7, 1, 10, 11, 12)};
    for (const DateTime& v : values) {
        const std::string text = v.ToString("o");
        const DateTime back = DateTime::ParseRoundTrip(text);
        EXPECT_EQ(back, v) << text;
        EXPECT_EQ(back.Kind(), v.Kind()) << text;
    }
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-03-09T14:05:07.089Z"),
              DateTime(2024, 3, 9, 14, 5, 7, 89, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-03-09T14:05:07.089Z").Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeFormatTest, WebDateParse) {
    const DateTime d = DateTime::ParseWebDate("Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(d, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseWebDate(d.ToString("r")), d);
    DateTime out;
    std::string error;
    EXPECT_FALSE(DateTime::TryParseWebDate("Mon, 06 Nov 1994 08:49:37 GMT", out, &error));  // wrong weekday
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DateTime::TryParseWebDate("06 Nov 1994 08:49", out));
    EXPECT_FALSE(DateTime::TryParseWebDate("", out));
}

TEST_F(DateTimeFormatTest, ExactParseWithAPattern) {
    const DateTime d = DateTime::ParseExact("03/09/2024 14:05:07", "MM/dd/yyyy HH:mm:ss", &CultureInfo::Invariant());
    EXPECT_EQ(d, DateTime(2024, 3, 9, 14, 5, 7));
    // The / in the pattern stands for the culture's date separator, so under de-DE it matches a
    // point.
    EXPECT_EQ(DateTime::ParseExact("09.03.2024", "dd/MM/yyyy", CultureInfo::Find("de-DE")), DateTime(2024, 3, 9));
    EXPECT_EQ(DateTime::ParseExact("02:05 PM", "hh:mm tt", CultureInfo::Find("en-US")).Hour(), 14);
    EXPECT_EQ(DateTime::ParseExact("9 März 2024", "d MMMM yyyy", CultureInfo::Find("de-DE")), DateTime(2024, 3, 9));
    EXPECT_EQ(DateTime::ParseExact("24-03-09", "yy-MM-dd", nullptr), DateTime(2024, 3, 9));
    DateTime out;
    std::string error;
    // MM wants two digits, so the single 3 does not match.
    EXPECT_FALSE(DateTime::TryParseExact("3/9/2024", "MM/dd/yyyy", &CultureInfo::Invariant(), out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DateTime::TryParseExact("03/09/2024 extra", "MM/dd/yyyy", &CultureInfo::Invariant(), out));
}

TEST_F(DateTimeFormatTest, ExactParseFailsAtTheEndOfTheTextAndNeverThrows) {
    using namespace std::string_view_literals;
    // The sv suffix counts the NULs: the first format is 9 characters long, while its text ends
    // after 4. As a plain C string that format would stop at the first NUL, and "2024" would
    // simply match it.
    const struct {
        std::string_view text;
        std::string_view format;
    } cases[] = {
        {"2024"sv, "yyyy\0\0'x'"sv},  // a NUL in the format once matched past the end
        {""sv, "\0\0"sv},
        {"1"sv, "d\0"sv},
        {"2024"sv, "yyyy\0"sv},
        {"123456789012345"sv, "yyyyyyyyyyyyyyy"sv},  // too many digits for an int
        {"99999999999"sv, "MMMMMMMMMMM"sv},
    };
    for (const auto& c : cases) {
        // A known start value lets the last check show that a failed parse leaves out unchanged.
        DateTime out(2000, 1, 1);
        std::string error;
        // Starts as true so that a call that throws, and so never assigns it, also fails the check
        // below.
        bool ok = true;
        EXPECT_NO_THROW(ok = DateTime::TryParseExact(c.text, c.format, &CultureInfo::Invariant(), out, &error))
            << c.format.size();
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out, DateTime(2000, 1, 1));
    }
    // A NUL in both still matches.
    EXPECT_EQ(DateTime::ParseExact("2024\0"sv, "yyyy\0"sv, &CultureInfo::Invariant()), DateTime(2024, 1, 1));
}

TEST_F(DateTimeFormatTest, DefaultTextFollowsTheCurrentCulture) {
    const DateTime d(2024, 12, 31, 23, 59, 0);
    EXPECT_EQ(d.ToString(), "12/31/2024 11:59:00 PM");
    ASSERT_TRUE(CultureInfo::SetCurrent("de-DE"));
    EXPECT_EQ(d.ToString(), "31.12.2024 23:59:00");
    EXPECT_FALSE(CultureInfo::SetCurrent("xx-XX"));
    EXPECT_EQ(CultureInfo::Current().name, "de-DE");
}

TEST(TimeSpanTest, PartsTotalsAndArithmetic) {
    const TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    // Every part of a negative span carries the sign: -s has -1 day and -2 hours, not -2 days with
    // positive hours.
    const TimeSpan neg = -s;
    EXPECT_EQ(neg.Days(), -1);
    EXPECT_EQ(neg.Hours(), -2);
    EXPECT_EQ(neg.Duration(), s);
    EXPECT_EQ(s + neg, TimeSpan::Zero());
    EXPECT_LT(neg, s);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowError);
    // The lowest value lies one tick further from zero than the highest, so its negation does not
    // fit.
    EXPECT_THROW(TimeSpan::MinValue().Negate(), OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowError);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
}

TEST(TimeSpanTest, Formats) {
    // A colon has to be escaped in a span pattern, which is why plain "hh:mm" is among the bad
    // ones below. "c" writes days and decimals only when there are some: 1.02:03:04.5000000, but
    // -00:00:05.
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan(1, 2, 3), "", "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 500), "c", "1.02:03:04.5000000"},
        {-TimeSpan(0, 0, 5), "c", "-00:00:05"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan(2, 5, 0), "h'h'mm'm'", "2h05m"},
        {TimeSpan(1, 2, 3, 4, 0), "d\\.hh", "1.02"},
        {TimeSpan(26, 0, 0), "hh", "02"},  // hours part only
        {TimeSpan(0, 0, 0, 1, 250), "s\\.fff", "1.250"},
        {TimeSpan(0, 0, 0, 1, 250), "s\\.FFF", "1.25"},
        {-TimeSpan(1, 2, 3), "hh\\:mm", "01:02"},  // no sign unless asked
        {TimeSpan(0, 5, 0), "%m", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    for (const char* bad : {"hh:mm", "x", "'open", "hhh", "G"}) {
        EXPECT_THROW(TimeSpan(1, 0, 0).ToString(bad), FormatError) << bad;
    }
}

}  // namespace
