/*
 * Checks that numbers turn into text, and text into numbers, as the culture and format ask. Two
 * parameterised suites feed table rows through Variant: one compares the text from ToString, the
 * other expects a refusal from both TryFormat and ToString. The parse tests then call Number
 * directly, pairing the Try forms, which report failure as false, with the Parse forms, which
 * throw. The last test joins both directions by formatting a float and reading it back.
 */
#include "platform/system/CultureInfo.h"
#include "platform/system/Errors.h"
#include "platform/system/Number.h"
#include "platform/system/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::system::CultureInfo;
using engine::system::Decimal;
using engine::system::Number;
using engine::system::Variant;

namespace {

struct Case {
    // The C++ type of the literal matters as much as its value, since it picks the default digits:
    // 1.0f / 3.0f prints 7 threes and 1.0 / 3.0 prints 15.
    Variant value;
    const char* format;
    const char* culture;  // "" invariant
    const char* expected;
};

// The name must be one that Find knows, because the returned pointer is dereferenced at once.
const CultureInfo& Culture(const char* name) { return *CultureInfo::Find(name); }

class NumberFormat : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFormat, FormatsAsExpected) {
    const Case& c = GetParam();
    // The message repeats format and culture because a failing row is otherwise known just by its
    // index in the table.
    EXPECT_EQ(c.value.ToString(c.format, &Culture(c.culture)), c.expected)
        << "format \"" << c.format << "\" culture \"" << c.culture << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        // N0 of 10000 under the invariant and en-US cultures; de-DE groups with dots.
        Case{10000, "N0", "", "10,000"}, Case{10000, "N0", "en-US", "10,000"}, Case{10000, "N0", "de-DE", "10.000"},
        Case{1234567.891, "N", "en-US", "1,234,567.89"}, Case{-1234.5, "N1", "en-US", "-1,234.5"},
        Case{999, "N0", "", "999"}, Case{0.5f, "N0", "", "1"},
        // Fixed and custom formats round half away from zero, after 15 (double) / 7 (float) digits.
        Case{2.5, "N0", "", "3"}, Case{2.5, "F0", "", "3"}, Case{-2.5, "F0", "", "-3"}, Case{0.125, "F2", "", "0.13"},
        Case{2.345, "0.00", "", "2.35"}, Case{1.005, "F2", "", "1.01"}, Case{3.14159f, "F1", "", "3.1"},
        Case{7, "F1", "", "7.0"}, Case{12.3456, "F2", "de-DE", "12,35"}, Case{-0.001, "F2", "", "0.00"},
        // D and Dn on integers; the sign comes first.
        Case{5, "D2", "", "05"}, Case{123, "D2", "", "123"}, Case{-5, "D3", "", "-005"}, Case{7, "D1", "", "7"},
        Case{0, "D", "", "0"}, Case{std::int64_t{-9223372036854775807LL - 1}, "D", "", "-9223372036854775808"},
        // Custom patterns.
        Case{5, "00", "", "05"}, Case{7.5, "00", "", "08"}, Case{3.14159, "0.##", "", "3.14"},
        Case{3.1, "0.##", "", "3.1"}, Case{3.0, "0.##", "", "3"}, Case{0.5, "#.##", "", ".5"},
        Case{1234567, "#,##0", "", "1,234,567"}, Case{12, "#,##0", "", "12"}, Case{0.256, "0%", "", "26%"},
        Case{1234567, "0,,", "", "1"}, Case{42, "'#'0", "", "#42"}, Case{42, "\\#0", "", "#42"},
        Case{-5, "0;(0)", "", "(5)"}, Case{0, "0;(0);zero", "", "zero"}, Case{-3.5, "0.0", "", "-3.5"},
        Case{1234.5, "#,##0.00", "de-DE", "1.234,50"}, Case{0.0, "0.00", "", "0.00"},
        // Defaults: an int as digits, a float as G7, a double as G15.
        Case{30.0, "", "", "30"}, Case{32.5, "", "", "32.5"}, Case{0.1f, "", "", "0.1"},
        Case{1.0f / 3.0f, "", "", "0.3333333"}, Case{1.0 / 3.0, "", "", "0.333333333333333"},
        Case{123456789.0f, "", "", "1.234568E+08"}, Case{1e15, "", "", "1E+15"}, Case{1e14, "", "", "100000000000000"},
        Case{0.0001, "", "", "0.0001"}, Case{0.00001, "", "", "1E-05"}, Case{-1.5e-7, "", "", "-1.5E-07"},
        Case{2.5, "G", "de-DE", "2,5"}, Case{123.456, "G4", "", "123.5"}, Case{-42, "", "", "-42"},
        Case{std::numeric_limits<double>::quiet_NaN(), "", "", "NaN"},
        Case{std::numeric_limits<float>::infinity(), "F2", "", "Infinity"},
        // R gives the shortest text that reads back.
        Case{0.1, "R", "", "0.1"}, Case{0.1f, "R", "", "0.1"}, Case{1.0 / 3.0, "R", "", "0.3333333333333333"},
        Case{16777216.0f, "R", "", "1.6777216E+07"},
        // Decimals keep their digits.
        Case{Decimal::Parse("1.50"), "", "", "1.50"}, Case{Decimal::Parse("1234.5"), "N2", "en-US", "1,234.50"},
        Case{Decimal::Parse("2.5"), "F0", "", "3"}));

// A row has no culture or expected text, since the failure must come from the pairing of value
// type and format.
struct BadCase {
    Variant value;
    const char* format;
};

class NumberFormatErrors : public ::testing::TestWithParam<BadCase> {};

// Both entry points must agree on a bad format: TryFormat returns false and fills in a message,
// while ToString throws.
TEST_P(NumberFormatErrors, AreFormatErrors) {
    std::string out;
    std::string error;
    EXPECT_FALSE(GetParam().value.TryFormat(GetParam().format, &CultureInfo::Invariant(), out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_THROW(GetParam().value.ToString(GetParam().format), engine::system::FormatError);
}

// D is for integers, so 2.5 with D2 fails although 5 with D2 gives 05. R works the other way
// round: floats and doubles take it, the int 5 does not. Q is no known format, and X is refused
// for a float.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatErrors,
                         ::testing::Values(BadCase{2.5, "D2"}, BadCase{5, "Q"}, BadCase{5, "R"}, BadCase{1.0f, "X"}));

TEST(NumberParse, IntegersAcceptBlanksAndSignAndRejectOverflow) {
    const CultureInfo& inv = CultureInfo::Invariant();
    std::int32_t i = 0;
    EXPECT_TRUE(Number::TryParseInt32("  -42 ", i, &inv));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(Number::TryParseInt32("+7", i, &inv));
    EXPECT_EQ(i, 7);
    // The lowest value needs care because its magnitude, 2147483648, does not fit a positive
    // int32; the same digits without the sign must fail two lines down.
    EXPECT_TRUE(Number::TryParseInt32("-2147483648", i, &inv));
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_FALSE(Number::TryParseInt32("2147483648", i, &inv));
    EXPECT_FALSE(Number::TryParseInt32("12a", i, &inv));
    EXPECT_FALSE(Number::TryParseInt32("", i, &inv));
    EXPECT_FALSE(Number::TryParseInt32("1.5", i, &inv));
    std::int64_t l = 0;
    EXPECT_TRUE(Number::TryParseInt64("-9223372036854775808", l, &inv));
    EXPECT_EQ(l, INT64_MIN);
    EXPECT_FALSE(Number::TryParseInt64("99999999999999999999", l, &inv));
    // The throwing forms tell two failures apart that the Try forms both report as false: text
    // that is no number, and a well-formed number above 2147483647.
    EXPECT_THROW(Number::ParseInt32("x"), engine::system::FormatError);
    EXPECT_THROW(Number::ParseInt32("3000000000"), engine::system::OverflowError);
}

TEST(NumberParse, FloatsFollowTheCulture) {
    float f = 0;
    EXPECT_TRUE(Number::TryParseSingle(" 1.5", f, &CultureInfo::Invariant()));
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(Number::TryParseSingle("1,234.5", f, &CultureInfo::Invariant()));
    EXPECT_EQ(f, 1234.5f);
    // German text swaps the two separators, so the dot groups and the comma marks the decimals;
    // the result must equal that of 1,234.5 above.
    EXPECT_TRUE(Number::TryParseSingle("1.234,5", f, &Culture("de-DE")));
    EXPECT_EQ(f, 1234.5f);
    EXPECT_TRUE(Number::TryParseSingle("-2.5e3", f, &CultureInfo::Invariant()));
    EXPECT_EQ(f, -2500.0f);
    double d = 0;
    EXPECT_TRUE(Number::TryParseDouble("0.1", d, &CultureInfo::Invariant()));
    // Exact comparison is intended: the parser must return the very double the compiler makes of
    // 0.1.
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(Number::TryParseDouble("NaN", d, &CultureInfo::Invariant()));
    // NaN compares unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(d));
    // A value past the largest double, about 1.8e308, is refused instead of becoming infinity.
    EXPECT_FALSE(Number::TryParseDouble("1e999", d, &CultureInfo::Invariant()));
    EXPECT_FALSE(Number::TryParseDouble("1.5x", d, &CultureInfo::Invariant()));
    EXPECT_FALSE(Number::TryParseDouble(".", d, &CultureInfo::Invariant()));
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the single form has to
    // check its own range.
    EXPECT_FALSE(Number::TryParseSingle("1e39", f, &CultureInfo::Invariant()));
}

TEST(NumberParse, BoolsAnyCase) {
    bool b = false;
    EXPECT_TRUE(Number::TryParseBool(" TRUE ", b));
    EXPECT_TRUE(b);
    // b is still true from the call before, so finding it false afterwards proves that the parser
    // wrote it.
    EXPECT_TRUE(Number::TryParseBool("false", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(Number::TryParseBool("1", b));
    EXPECT_FALSE(Number::TryParseBool("yes", b));
}

TEST(NumberParse, FormattedTextReadsBack) {
    // Vector texts of the stored values are written F2 with the invariant culture and read back.
    for (const float v : {0.0f, 1.25f, -3.5f, 1234.5f}) {
        // F2 loses nothing here because each listed value has at most two decimals; 0.125 would be
        // written as 0.13 and fail to return.
        const std::string text = Number::ToString(v, "F2", &CultureInfo::Invariant());
        float back = 0;
        ASSERT_TRUE(Number::TryParseSingle(text, back, &CultureInfo::Invariant())) << text;
        EXPECT_EQ(back, v);
    }
}

}  // namespace
