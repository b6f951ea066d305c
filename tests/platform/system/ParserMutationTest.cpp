/*
 * Feeds mutated texts to the number and date parsers to show that no input makes a Try form throw,
 * since an escaping exception fails the test. Each round draws new text and runs it under the
 * invariant and German cultures where the parser takes one. Whatever a parser accepts is written
 * out and read again, and must come back unchanged. The rejected texts need no further check,
 * because false is a valid answer.
 */
#include "ClockFixture.h"

#include "platform/runtime/testing/Mutator.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/DateTime.h"
#include "platform/system/Decimal.h"
#include "platform/system/Number.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace engine::system;
using engine::testing::Mutator;

namespace {

using ParserMutationTest = SystemFixture;

// Damaged and hostile numbers: every Try form answers without throwing, and a number it takes is
// written as text it takes back as the same number.
TEST_F(ParserMutationTest, NumberParsersAnswerEveryTextAndRoundTripWhatTheyTake) {
    // Several starting texts sit on a limit, such as the largest Decimal, float and int32 and the
    // lowest int64, so a small change can push them over it.
    Mutator mutator(17, {"1e-999999999", "-5e-2147483648", "1e2147483648", "79228162514264337593543950335",
                         "-1,234.5678", "0.00000000000000000000000000025", "  +12.75e+2 ", "3.4028235E+38", "NaN",
                         "-Infinity", "2147483647", "-9223372036854775808", "1.234,5", "True"});
    const CultureInfo* cultures[] = {&CultureInfo::Invariant(), CultureInfo::Find("de-DE")};
    const int rounds = Mutator::Rounds(400, 1000);
    for (int i = 0; i < rounds; ++i) {
        const std::string text = mutator.Next();
        // Names the failing text in the report, cut to 200 characters because a mutated text may
        // be long.
        SCOPED_TRACE(text.substr(0, 200));
        for (const CultureInfo* culture : cultures) {
            Decimal d;
            if (Decimal::TryParse(text, d, culture)) {
                // Writing and reading must use the same culture: German output has a decimal
                // comma, which the invariant culture uses for grouping.
                EXPECT_EQ(Decimal::Parse(d.ToString(culture), culture), d);
            }
            double x = 0;
            // NaN is accepted by the parser but unequal to itself, so the comparison is limited to
            // finite values.
            if (Number::TryParseDouble(text, x, culture) && std::isfinite(x)) {
                // R is needed here, since the default 15 digits would turn 1.0 / 3.0 into a
                // different double.
                EXPECT_EQ(Number::ParseDouble(Number::ToString(x, "R", culture), culture), x);
            }
            float f = 0;
            if (Number::TryParseSingle(text, f, culture) && std::isfinite(f)) {
                EXPECT_EQ(Number::ParseSingle(Number::ToString(f, "R", culture), culture), f);
            }
            std::int32_t n32 = 0;
            if (Number::TryParseInt32(text, n32, culture)) {
                // std::to_string writes plain digits with an optional minus, so this is read with
                // the invariant culture whichever one parsed the original.
                EXPECT_EQ(Number::ParseInt32(std::to_string(n32), &CultureInfo::Invariant()), n32);
            }
            std::int64_t n64 = 0;
            if (Number::TryParseInt64(text, n64, culture)) {
                EXPECT_EQ(Number::ParseInt64(std::to_string(n64), &CultureInfo::Invariant()), n64);
            }
            Decimal viaNumber;
            // Two routes to the same type must give the same verdict; d is scratch space here, as
            // its check is already done.
            EXPECT_EQ(Number::TryParseDecimal(text, viaNumber, culture), Decimal::TryParse(text, d, culture));
        }
        bool b = false;
        (void)Number::TryParseBool(text, b);
    }
}

// Damaged and hostile dates and formats: every Try form answers without throwing, and a round-trip
// date it takes is written as text it takes back as the same date.
TEST_F(ParserMutationTest, DateParsersAnswerEveryTextAndFormat) {
    // The explicit length keeps the zero byte inside the last text; a plain literal would end in
    // front of it.
    Mutator texts(17, {"2024-03-09T14:05:07.1234567Z", "2024-03-09T14:05:07+02:00", "03/09/2024 02:05:07 PM",
                       "Sat, 09 Mar 2024 14:05:07 GMT", "9 März 2024", "24-03-09", "9999-12-31T23:59:59.9999999",
                       "0001-01-01T00:00:00-14:00", std::string("2024\0", 5)});
    Mutator formats(18, {"yyyy-MM-ddTHH:mm:ss.fffffffK", "MM/dd/yyyy hh:mm:ss tt", "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'",
                         "d MMMM yyyy", "yy-MM-dd", "o", "r", "\\\\yyyy%M\"x\"zzz", std::string("yyyy\0\0'x'", 9),
                         "yyyyyyyyyyyyyyy", "FFFFFFF"});
    const CultureInfo* cultures[] = {&CultureInfo::Invariant(), CultureInfo::Find("de-DE")};
    const int rounds = Mutator::Rounds(400, 1000);
    for (int i = 0; i < rounds; ++i) {
        // Text and format are drawn independently, so a date also meets formats that were not
        // written for it.
        const std::string text = texts.Next();
        const std::string format = formats.Next();
        SCOPED_TRACE(text.substr(0, 100) + " | " + format.substr(0, 100));
        DateTime out;
        std::string error;
        (void)DateTime::TryParse(text, out, &error);
        (void)DateTime::TryParseWebDate(text, out, &error);
        // With a random format there is no expected result, so the answer is dropped and the call
        // just has to return.
        for (const CultureInfo* culture : cultures) (void)DateTime::TryParseExact(text, format, culture, out, &error);
        if (DateTime::TryParseRoundTrip(text, out, &error)) {
            DateTime back;
            // Asserted, not expected, because back holds nothing worth comparing if the second
            // parse fails.
            ASSERT_TRUE(DateTime::TryParseRoundTrip(out.ToString("o"), back, &error)) << out.ToString("o");
            EXPECT_EQ(back.Ticks(), out.Ticks());
            // Equal ticks alone would not show whether the kind of time got lost in the text.
            EXPECT_EQ(back.Kind(), out.Kind());
        }
    }
}

}  // namespace
