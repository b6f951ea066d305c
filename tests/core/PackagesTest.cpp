/*
 * Checks small helper functions that share no state: text compression, a JSON check, list
 * operations, Unix time, an item list with a selection, and a random choice without repeats.
 * Several helpers report refused input through the log instead of throwing, so those tests capture
 * the log and check it together with the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/packages/CompressionUtils.h"
#include "core/packages/Explorer.h"
#include "core/packages/ExtensionMethodsList.h"
#include "core/packages/Extentions.h"
#include "core/packages/JsonValidate.h"
#include "core/packages/RandomizeFlag.h"
#include "platform/runtime/Log.h"

namespace {

using KelmorPackages::Tech::ExtensionMethodsList::ExtensionMethodsList;

TEST(CompressionUtils, TextSurvivesTheRoundTrip) {
    // The escapes are UTF-8 sequences of two and four bytes, so the round trip must preserve bytes
    // and not just plain ASCII.
    std::string text = "Splashdown \xC3\xA9t\xC3\xA9 \xF0\x9F\x8C\x8A ";
    for (int i = 0; i < 200; ++i) text += "slide " + std::to_string(i % 7) + ", ";
    const std::vector<std::uint8_t> packed = Kelmor::Util::CompressionUtils::Compress(text);
    EXPECT_LT(packed.size(), text.size()) << "repetitive text gets smaller";
    EXPECT_EQ(Kelmor::Util::CompressionUtils::Uncompress(packed), text);
    // One character is the shortest text that is not empty, and here nothing repeats that could be
    // packed.
    const std::string single = "x";
    EXPECT_EQ(Kelmor::Util::CompressionUtils::Uncompress(Kelmor::Util::CompressionUtils::Compress(single)), single);
}

TEST(CompressionUtils, CorruptDataGivesEmptyTextAndAnError) {
    engine::LogCapture log;
    const std::vector<std::uint8_t> garbage{0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(Kelmor::Util::CompressionUtils::Uncompress(garbage), "");
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST(JsonValidate, ObjectsAndArraysThatReadToTheEnd) {
    engine::LogCapture log;
    EXPECT_TRUE(Kelmor::Utils::JsonValidate::IsValidJson("  {\"a\":1}  "));
    EXPECT_TRUE(Kelmor::Utils::JsonValidate::IsValidJson("[1, 2]"));
    // This is valid JSON by the standard, but the check accepts just objects and arrays at the top
    // level.
    EXPECT_FALSE(Kelmor::Utils::JsonValidate::IsValidJson("42"));
    EXPECT_FALSE(Kelmor::Utils::JsonValidate::IsValidJson("   "));
    EXPECT_EQ(log.Lines().size(), 0u) << "texts that are not objects or arrays are not read";
    // The outer braces match, so this text does go to the reader, which fails at the missing value
    // and logs the one error.
    EXPECT_FALSE(Kelmor::Utils::JsonValidate::IsValidJson("{\"a\":}"));
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("JsonReaderException ", 0), 0u);
}

TEST(ExtensionMethodsList, ShiftSwapAndContainment) {
    std::vector<int> list{1, 2, 3, 4, 5};
    // A positive shift moves items towards the end and wraps around: with 2, the last two items, 4
    // and 5, come to the front. A negative one goes the other way.
    ExtensionMethodsList::Shift(list, 2);
    EXPECT_EQ(list, (std::vector<int>{4, 5, 1, 2, 3}));
    list = {1, 2, 3, 4, 5};
    ExtensionMethodsList::Shift(list, -2);
    EXPECT_EQ(list, (std::vector<int>{3, 4, 5, 1, 2}));

    engine::LogCapture log;
    // A shift equal to the list's size is refused too, although a full turn would leave the order
    // as it was.
    ExtensionMethodsList::Shift(list, 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't shift, the list does not have enough elements"));
    ExtensionMethodsList::Swap(list, 1, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't swap indexes, the list is out of range : 7 > 5"));
    // The element type is spelled out because it cannot be deduced from nullptr.
    ExtensionMethodsList::Shift<int>(nullptr, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't shift, the list is null"));
    EXPECT_EQ(list, (std::vector<int>{3, 4, 5, 1, 2})) << "refused calls leave the list alone";

    // Containment ignores how often a value occurs: a single 2 in the list satisfies both.
    EXPECT_TRUE(ExtensionMethodsList::ContainsAll(std::vector<int>{1, 2, 3}, {2, 2}));
    EXPECT_FALSE(ExtensionMethodsList::ContainsAll(std::vector<int>{1, 2}, {2, 4}));

    std::vector<int> ranges{0, 1, 2, 3, 4, 5};
    // Both ends of each range are included, so items 0 to 1 trade places with items 4 to 5.
    ExtensionMethodsList::SwapRange(ranges, 0, 1, 4, 5);
    EXPECT_EQ(ranges, (std::vector<int>{4, 5, 2, 3, 0, 1}));
}

TEST(Extentions, UnixTimestampCountsSecondsFrom1970) {
    // One day is 24 * 3600 = 86400 seconds.
    EXPECT_DOUBLE_EQ(Kelmor::Utils::Extentions::ToUnixTimestamp(engine::system::DateTime(1970, 1, 2)), 86400.0);
    EXPECT_DOUBLE_EQ(Kelmor::Utils::Extentions::ToUnixTimestamp(
                         engine::system::DateTime(1970, 1, 1).AddMilliseconds(1500)),
                     1.5);
}

TEST(Explorer, RemovingKeepsOtherSelectedIndexes) {
    Kelmor::Utils::Explorer<int> explorer;
    std::vector<int> removed;
    auto subscription = explorer.itemRemoved.Subscribe([&](int index) { removed.push_back(index); });
    explorer.Fill({10, 20, 30});
    explorer.Select({0, 2});
    explorer.RemoveAt(0);
    EXPECT_EQ(explorer.Items, (std::vector<int>{20, 30}));
    // Index 0 leaves the selection along with its item, while 2 keeps its value even though the
    // list now has two items.
    EXPECT_EQ(explorer.Selection, std::vector<int>{2}) << "selected indexes are not shifted";
    EXPECT_EQ(removed, std::vector<int>{0});
    explorer.Insert(9, 40);
    EXPECT_EQ(explorer.Items.back(), 40) << "an index outside the list appends";
    explorer.Dispose();
    EXPECT_TRUE(explorer.Items.empty());
    // Dispose also drops the handlers, even though the subscription object is still in scope.
    EXPECT_EQ(explorer.itemRemoved.Count(), 0u);
}

TEST(RandomizeFlag, DistinctFlagsRefillOnceThePoolIsExhausted) {
    Kelmor::Pattern::Random::FlagPool pool;
    pool.name = "Flags";
    for (int i = 0; i < 3; ++i) pool.flags.push_back(engine::render::Sprite::Create(nullptr, engine::render::PixelRect{}));
    engine::LogCapture log;
    // Three flags cannot fill five places without repeats. The pool is used up once, which the
    // loop below checks on the first three results, and is then refilled for the remaining two.
    const auto flags = Kelmor::Pattern::Random::RandomizeFlag::GetRandomFlagSprites(&pool, 5, false);
    ASSERT_EQ(flags.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::count(flags.begin(), flags.begin() + 3, pool.flags[static_cast<std::size_t>(i)]), 1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Not enough element in Flags to have no duplicate"));
    EXPECT_TRUE(Kelmor::Pattern::Random::RandomizeFlag::GetRandomFlagSprites(nullptr, 5, false).empty());
}

}  // namespace
