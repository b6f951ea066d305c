/*
 * Tests the text helpers, the Base64 codec and the Lzf compressor, mainly on input where bytes and
 * characters differ. Text is UTF-8 held in std::string, so case mapping, trimming and counting
 * must work on code points. The two codecs are checked by round trips and by damaged input, which
 * their Try forms must refuse by returning false.
 */
#include "platform/system/Base64.h"
#include "platform/system/Errors.h"
#include "platform/system/Lzf.h"
#include "platform/system/Text.h"

#include <gtest/gtest.h>

using namespace engine::system;

namespace {

TEST(Text, CaseMappingIsUnicodeSimpleMapping) {
    // Simple mapping replaces one code point by one other, so ß stays as it is, because its
    // capital form would need two letters.
    EXPECT_EQ(Text::ToUpper("straße Ölçü привет αβγ"), "STRAßE ÖLÇÜ ПРИВЕТ ΑΒΓ");
    EXPECT_EQ(Text::ToLower("ÀÉÎ ΣΟΦΊΑ МИР"), "àéî σοφία мир");
    EXPECT_EQ(Text::ToUpper("emoji 😀 ok"), "EMOJI 😀 OK");
    EXPECT_TRUE(Text::EqualsOrdinalIgnoreCase("Привет", "пРИВЕТ"));
    EXPECT_LT(Text::CompareOrdinalIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(Text::CompareOrdinal("apple", "Banana"), 0);  // ordinal: 'a' > 'B'
}

TEST(Text, SplitJoinTrimReplace) {
    EXPECT_EQ(Text::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Text::Split("a,,b", ',', true), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Text::Split("0 10 * * 5", ' ').size(), 5u);
    // Empty input still yields one empty part, so the result has an element to read.
    EXPECT_EQ(Text::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Text::Split("x--y", "--"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Text::Join(", ", std::vector<std::string>{"Monday", "Wednesday"}), "Monday, Wednesday");
    EXPECT_EQ(Text::Trim("\t  hi \n"), "hi");
    // These blanks take two or three bytes each in UTF-8, so trimming has to decode characters
    // instead of testing single bytes.
    EXPECT_EQ(Text::Trim("\u00a0\u3000hi\u2003"), "hi");
    // Without a second argument just blanks are removed, so trimming stops at the comma; the next
    // line names both characters and gets down to the word.
    EXPECT_EQ(Text::TrimEnd("Monday, , "), "Monday, ,");
    EXPECT_EQ(Text::Trim("Monday, , ", ", "), "Monday");
    EXPECT_TRUE(Text::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(Text::IsNullOrWhiteSpace(" x"));
    EXPECT_EQ(Text::Replace("a{x}b{x}", "{x}", "1"), "a1b1");
    // An empty search text would match at every position, so it leaves the input unchanged.
    EXPECT_EQ(Text::Replace("abc", "", "z"), "abc");
    EXPECT_EQ(Text::IndexOf("hello", "l"), 2);
    EXPECT_EQ(Text::IndexOf("hello", "z"), -1);
    EXPECT_EQ(Text::LastIndexOf("hello", "l"), 3);
    EXPECT_TRUE(Text::StartsWith("Brimtoll_X", "Brimtoll_"));
    EXPECT_TRUE(Text::EndsWith("file.json", ".json"));
}

TEST(Text, Utf8HelpersAndStableHash) {
    // The three characters take 1, 2 and 4 bytes, seven in total.
    EXPECT_EQ(Text::CodePointCount("añ😀"), 3u);
    EXPECT_TRUE(Text::IsValidUtf8("añ😀"));
    EXPECT_FALSE(Text::IsValidUtf8("a\xff"));
    const std::vector<std::uint8_t> broken = {'a', 0xFF, 'b'};
    // The byte 0xFF cannot occur in UTF-8; it is replaced by U+FFFD and its neighbours survive.
    EXPECT_EQ(Text::FromBytes(broken), "a\uFFFDb");
    EXPECT_EQ(Text::FromCodePoints(Text::ToCodePoints("añ😀")), "añ😀");
    // FNV-1a reference values.
    EXPECT_EQ(Text::StableHash(""), 2166136261u);
    EXPECT_EQ(Text::StableHash("a"), 0xE40C292Cu);
    EXPECT_EQ(Text::StableHash("foobar"), 0xBF9CF968u);
}

TEST(Base64, RoundTripAndErrors) {
    EXPECT_EQ(Base64::EncodeText(""), "");
    EXPECT_EQ(Base64::EncodeText("f"), "Zg==");
    EXPECT_EQ(Base64::EncodeText("fo"), "Zm8=");
    EXPECT_EQ(Base64::EncodeText("foobar"), "Zm9vYmFy");
    // The line break between the groups is skipped: Zm9v gives foo and YmE= gives ba.
    const std::vector<std::uint8_t> bytes = Base64::Decode("Zm9v\nYmE=");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "fooba");
    std::vector<std::uint8_t> out;
    // In order: a length that is no multiple of four, padding before the end of a group, a
    // character outside the alphabet, and padding with no data.
    for (const char* bad : {"Zm9", "Zm=v", "Z!==", "===="}) EXPECT_FALSE(Base64::TryDecode(bad, out)) << bad;
    EXPECT_THROW(Base64::Decode("abc"), FormatError);
}

TEST(Lzf, TextRoundTrip) {
    std::string big;
    // Each record is 14 bytes and the digits repeat every seven records, so the 28000 bytes must
    // shrink below 7000 in the size check.
    for (int i = 0; i < 2000; ++i) big += "{\"RaceNum\":" + std::to_string(i % 7) + "} ";
    for (const std::string& text : {std::string(), std::string("a"), std::string("Grüße 😀 ") + big}) {
        const auto packed = Lzf::CompressText(text);
        std::string back;
        ASSERT_TRUE(Lzf::TryDecompressText(packed, back));
        EXPECT_EQ(back, text);
    }
    EXPECT_LT(Lzf::CompressText(big).size(), big.size() / 4);
    // Incompressible bytes still round-trip.
    std::vector<std::uint8_t> noise(5000);
    std::uint32_t x = 12345;
    // The unsigned product wraps modulo 2^32 by definition, and a fixed start makes the bytes the
    // same on each run. The top byte is taken because the low bits of such a generator repeat
    // quickly.
    for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(Lzf::TryDecompress(Lzf::Compress(noise), back));
    EXPECT_EQ(back, noise);
}

TEST(Lzf, CorruptInputFails) {
    const std::vector<std::uint8_t> corrupt = {0xE0, 0xFF, 0xFF};  // a back reference before the start
    std::vector<std::uint8_t> out;
    // The decoder must report failure instead of copying from in front of its output.
    EXPECT_FALSE(Lzf::TryDecompress(corrupt, out));
}

}  // namespace
