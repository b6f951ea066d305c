/*
 * Feeds mutated JSON texts to the parser, the validator and the record reader and checks that they
 * agree with each other. Each text is parsed, validated and then read over a default record. A
 * refused read must leave that record unchanged, and an accepted one must survive being written
 * and read again.
 */
#include "platform/json/Json.h"
#include "platform/runtime/testing/Mutator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using engine::json::Json;
using engine::testing::Mutator;

namespace {

enum class Slot { Empty = 0, Locked = 1 };

struct Inner {
    int Level = 1;
    std::vector<float> Times{0.5f};
    SD_JSON_RECORD(Inner, Level, Times)
};

// Mixes many field kinds with mostly non-empty defaults, so a field that a failed read cleared or
// half wrote shows up in the comparison.
struct Saved {
    int Count = 3;
    std::int64_t Ticks = 9;
    float TimeWithoutInters = 0.25f;
    double Ratio = 0.1;
    bool On = true;
    std::string Name = "default";
    Slot State = Slot::Locked;
    std::optional<int> Limit;
    std::vector<Inner> Levels{Inner{}};
    std::map<std::string, int> Counters{{"a", 1}};
    SD_JSON_RECORD(Saved, Count, Ticks, TimeWithoutInters, Ratio, On, Name, State, Limit, Levels, Counters)
};

// Damaged and hostile texts: the reader answers every one without crashing or throwing, a failed
// read changes nothing, and whatever it accepts is written back as text it accepts again.
TEST(JsonMutation, EveryTextIsReadWhollyOrNotAtAll) {
    // The brackets are balanced, so this is wrong by its depth, 600 levels against a limit of 512,
    // and not by its syntax.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    Mutator mutator(17, {Json::ToJson(Saved{}), R"({"TimeWithoutInters":1e39})", R"({"Count":4294967301})",
                         R"({"Levels":[{"Level":2,"Times":[1,2.5,-0.0]}],"Name":"\u00e9\ud83d\ude00"})",
                         R"({"Items":[{"Level":3}]})", "{\"Name\":" + deep + "}", "null", ""});
    const Saved reference;
    const std::string before = Json::ToJson(reference);
    const int rounds = Mutator::Rounds(100, 250);
    for (int i = 0; i < rounds; ++i) {
        const std::string text = mutator.Next();
        SCOPED_TRACE(text.substr(0, 200));
        const auto document = Json::Parse(text);
        EXPECT_EQ(Json::Validate(text).ok, document.ok);
        if (document.ok) {
            const auto again = Json::Parse(Json::Dump(document.value));
            ASSERT_TRUE(again.ok) << again.message;
            EXPECT_EQ(again.value, document.value);
        }
        Saved record;
        const auto read = Json::Overwrite(text, record);
        if (!read.Ok()) {
            // The record started from defaults, so its text must still equal that of the untouched
            // reference.
            EXPECT_EQ(Json::ToJson(record), before);
            // A read can also end without a record and without an error, and then no message is
            // required.
            if (read.IsError()) {
                EXPECT_FALSE(read.message.empty());
            }
            continue;
        }
        const std::string written = Json::ToJson(record);
        Saved back;
        ASSERT_TRUE(Json::FromJson(written, back)) << written;
        // Saved has no equality operator, so the two records are compared through their text.
        EXPECT_EQ(Json::ToJson(back), written);
        std::vector<Inner> items;
        (void)Json::FromJsonItems(text, items);
    }
}

}  // namespace
