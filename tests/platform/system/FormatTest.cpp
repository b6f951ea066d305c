/*
 * Checks Format, which fills numbered items in a text with its arguments, each with an optional
 * width and format code. Numbers, enums, dates, spans and decimals each follow their own rules
 * inside an item. Without an explicit culture the current one is used, so the expected texts
 * depend on shared state. Format throws FormatError on a bad item, while TryFormatList returns
 * false.
 */
#include "ClockFixture.h"

#include "platform/system/EnumTable.h"
#include "platform/system/Errors.h"
#include "platform/system/Format.h"

using namespace engine::system;

namespace fmt_test {

enum class Slot { Empty = 0, Locked = 1, Unlocking = 2 };
SD_ENUM(Slot, Empty, Locked, Unlocking)

enum class Plain { A, B };

}  // namespace fmt_test

namespace {

using FormatTest = SystemFixture;
using fmt_test::Plain;
using fmt_test::Slot;

TEST_F(FormatTest, ItemsWithAlignmentAndFormats) {
    EXPECT_EQ(Format("{0} {1:N0}", "Coins", 10000), "Coins 10,000");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The format code is applied first and the width after it: D2 turns 7 into 07, which is then
    // padded to four characters.
    EXPECT_EQ(Format("[{0,4:D2}]", 7), "[  07]");
    EXPECT_EQ(Format("[{0,3}]", "äö"), "[ äö]");  // alignment counts code points
    EXPECT_EQ(Format("{0:00}", 7), "07");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', "b"), "bab");
    // Doubled braces give one literal brace. In {{{0}}} the outer pairs become { and }, and the
    // middle is the item, so 5 gives {5}.
    EXPECT_EQ(Format("{{0}} {{{0}}}", 5), "{0} {5}");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0} {1} {2}", true, false, 1.5f), "True False 1.5");
    EXPECT_EQ(Format("{0}", std::string("text")), "text");
    // 2.25 lies exactly halfway and is rounded away from zero; rounding to even would give 2.2.
    EXPECT_EQ(Format("{0:F1}", 2.25), "2.3");
}

TEST_F(FormatTest, GameMessages) {
    EXPECT_EQ(Format("Assigned {0} to slot. State: Locked. Unlock time: {1}s. Wins required for pre-unlock: {2}, "
                     "Current wins: {3}",
                     "Wood", 60.0f, 1, 0),
              "Assigned Wood to slot. State: Locked. Unlock time: 60s. Wins required for pre-unlock: 1, Current wins: 0");
    EXPECT_EQ(Format("Attempted to call BecomeOccupiedWithReadyChest on a non-empty slot. Slot state: {0}", Slot::Locked),
              "Attempted to call BecomeOccupiedWithReadyChest on a non-empty slot. Slot state: Locked");
    EXPECT_EQ(Format("{0:D1}h {1:D2}m", 1, 2), "1h 02m");
    EXPECT_EQ(Format("({0}, {1})", 1.5f, -2.25f), "(1.5, -2.25)");
}

TEST_F(FormatTest, EnumsDatesAndSpans) {
    EXPECT_EQ(Format("{0} {0:D} {1}", Slot::Unlocking, static_cast<Slot>(7)), "Unlocking 2 7");
    EXPECT_EQ(Format("{0}", Plain::B), "1");  // no table: the number
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2024, 3, 9)), "2024-03-09");
    EXPECT_EQ(Format("{0}", DateTime(2024, 3, 9, 14, 0, 0)), "3/9/2024 2:00:00 PM");
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", TimeSpan(1, 2, 3)), "01:02:03");
    EXPECT_EQ(Format("{0}", TimeSpan(0, 0, 5)), "00:00:05");
    EXPECT_EQ(Format("{0}", Decimal::Parse("0.10")), "0.10");
}

TEST_F(FormatTest, CultureIsExplicitOrCurrent) {
    EXPECT_EQ(Format(CultureInfo::Invariant(), "{0:N1}", 1234.5), "1,234.5");
    EXPECT_EQ(Format(*CultureInfo::Find("de-DE"), "{0:N1}", 1234.5), "1.234,5");
    ASSERT_TRUE(CultureInfo::SetCurrent("de-DE"));
    EXPECT_EQ(Format("{0}", 2.5), "2,5");
}

TEST_F(FormatTest, BadItemsAndMissingArgumentsAreFormatErrors) {
    // There is one argument, so {1} is well formed but points past the end.
    for (const char* bad : {"{", "}", "{0", "{a}", "{1}", "{0,}", "{0:N0", "x } y", "{-1}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
        // The start text shows that a failed call leaves out as it was, with no partly built
        // result.
        std::string out = "keep";
        std::string error;
        const Variant args[] = {Variant(1)};
        EXPECT_FALSE(TryFormatList(nullptr, bad, args, out, &error)) << bad;
        EXPECT_EQ(out, "keep") << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);  // a bad code inside an item
}

}  // namespace
