/*
 * Checks how structs are written to and read from JSON, how documents are parsed and validated,
 * and how records are reached by a type name. The record macros tie field names to members, and
 * ToJson, FromJson and Overwrite work from that list. FromJson starts from constructor defaults,
 * while Overwrite starts from the values the record already holds. A read ends in success, error
 * or no record, and the tests check that a failed one leaves its target as it was.
 */
#include "platform/json/Json.h"
#include "platform/json/OrderedWriter.h"

#include <gtest/gtest.h>

using engine::json::Json;
using engine::json::ReadStatus;

namespace records {

// The numbers are what gets written to the text, so changing one changes the meaning of text
// already saved.
enum class ChestSlotState { Empty = 0, Locked = 1, Unlocking = 2, ReadyToOpen = 3 };

struct RaceSettings {
    int RaceNum = 0;
    int LastGeneratedRaceNum = -1;
    int LastSavedColor = -1;
    std::vector<int> lastSavedScene;
    // The order of names in this list is the order of the keys in the written text.
    SD_JSON_RECORD(RaceSettings, RaceNum, LastGeneratedRaceNum, LastSavedColor, lastSavedScene)
};

struct FirstLaunchData {
    bool IsFirstLaunch = true;
    SD_JSON_RECORD(FirstLaunchData, IsFirstLaunch)
};

struct ChestSlotSaveData {
    std::string chestDataName;
    ChestSlotState state = ChestSlotState::Empty;
    float remainingUnlockTime = 0;
    std::int64_t lastOnlineTimeTicks = 0;
    std::int64_t unlockStartTimeTicks = 0;
    int gamesWonForPreUnlock = 0;
    int slotIndex = 0;
    int adsWatchedCount = 0;
    SD_JSON_RECORD(ChestSlotSaveData, chestDataName, state, remainingUnlockTime, lastOnlineTimeTicks,
                   unlockStartTimeTicks, gamesWonForPreUnlock, slotIndex, adsWatchedCount)
};

struct FlowLevel {
    int Level = 0;
    int Features = 0;
    SD_JSON_RECORD(FlowLevel, Level, Features)
};

// Most defaults are neither zero nor empty, so a field reset to its default can be told from one
// that was merely zeroed.
struct Tuning {
    float Speed = 1.0f;
    float Precision = 0.1f;
    double Ratio = 0.1;
    std::optional<int> Limit;
    std::string Name = "default";
    FlowLevel Nested{7, 9};
    std::vector<FlowLevel> FlowLevels;
    std::vector<float> Curve;
};
// Names the fields from outside the struct, which leaves the type itself free of the macro.
SD_JSON_RECORD_NON_INTRUSIVE(Tuning, Speed, Precision, Ratio, Limit, Name, Nested, FlowLevels, Curve)

struct IntegerFields {
    int RaceNum = 5;
    std::vector<int> lastSavedScene{1, 2};
    std::int64_t lastOnlineTimeTicks = 9;
    ChestSlotState state = ChestSlotState::Locked;
    SD_JSON_RECORD(IntegerFields, RaceNum, lastSavedScene, lastOnlineTimeTicks, state)
};

}  // namespace records

namespace {

using namespace records;

TEST(JsonRecord, CompactTextInDeclarationOrder) {
    EXPECT_EQ(Json::ToJson(RaceSettings{}), R"({"RaceNum":0,"LastGeneratedRaceNum":-1,"LastSavedColor":-1,"lastSavedScene":[]})");
    EXPECT_EQ(Json::ToJson(FirstLaunchData{}), R"({"IsFirstLaunch":true})");
    ChestSlotSaveData slot;
    slot.chestDataName = "Wood";
    slot.state = ChestSlotState::Unlocking;
    slot.remainingUnlockTime = 59.5f;
    // Larger than 2^53, above which a double cannot hold every integer, so the value has to travel
    // as an integer to keep all its digits.
    slot.unlockStartTimeTicks = 5249049600000000000LL;
    EXPECT_EQ(Json::ToJson(slot),
              R"({"chestDataName":"Wood","state":2,"remainingUnlockTime":59.5,"lastOnlineTimeTicks":0,)"
              R"("unlockStartTimeTicks":5249049600000000000,"gamesWonForPreUnlock":0,"slotIndex":0,"adsWatchedCount":0})");
}

TEST(JsonRecord, FloatsAreWrittenAsTheirShortestText) {
    Tuning t;
    // The shortest text that reads back as the same float is expected. Widened to double, 0.1f
    // would come out as 0.10000000149011612; whole values keep a ".0", as in 1.0.
    t.Curve = {0.1f, 1.0f, 0.95f, 3.4028235e38f, 1e-7f};
    const std::string text = Json::ToJson(t);
    EXPECT_EQ(text,
              R"({"Speed":1.0,"Precision":0.1,"Ratio":0.1,"Limit":null,"Name":"default","Nested":{"Level":7,"Features":9},)"
              R"("FlowLevels":[],"Curve":[0.1,1.0,0.95,3.4028235e+38,1e-07]})");
    Tuning back;
    ASSERT_TRUE(Json::FromJson(text, back));
    // Exact comparison is right here, because the shortest text still identifies one float.
    EXPECT_EQ(back.Curve, t.Curve);
    EXPECT_EQ(back.Precision, 0.1f);
}

TEST(JsonRecord, PrettyTextIndentsByFour) {
    FlowLevel level{3, 13};
    EXPECT_EQ(Json::ToJson(level, true), "{\n    \"Level\": 3,\n    \"Features\": 13\n}");
}

TEST(JsonRecord, FreshReadUsesConstructorDefaultsForAbsentFields) {
    RaceSettings r;
    r.RaceNum = 99;
    // The key "unknown" is skipped together with the object under it, and absent fields take the
    // values the constructor gives them.
    ASSERT_TRUE(Json::FromJson(R"({"RaceNum":4,"unknown":{"x":1}})", r));
    EXPECT_EQ(r.RaceNum, 4);
    EXPECT_EQ(r.LastGeneratedRaceNum, -1);
    EXPECT_TRUE(r.lastSavedScene.empty());
}

TEST(JsonRecord, OverwriteKeepsAbsentFieldsIncludingNestedOnes) {
    Tuning t;
    t.Name = "kept";
    t.Speed = 3.0f;
    t.Nested = {1, 2};
    t.FlowLevels = {{0, 0}, {3, 13}};
    // A nested object is merged field by field: {1, 2} overwritten with Features 5 becomes {1, 5}.
    ASSERT_TRUE(Json::Overwrite(R"({"Speed":2,"Nested":{"Features":5},"Limit":4})", t));
    EXPECT_EQ(t.Speed, 2.0f);  // a float field accepts an integer
    EXPECT_EQ(t.Name, "kept");
    EXPECT_EQ(t.Nested.Level, 1);
    EXPECT_EQ(t.Nested.Features, 5);
    EXPECT_EQ(t.Limit, 4);
    EXPECT_EQ(t.FlowLevels.size(), 2u);
    // A present list replaces the whole list; its elements start from their defaults.
    ASSERT_TRUE(Json::Overwrite(R"({"FlowLevels":[{"Level":6}],"Limit":null})", t));
    ASSERT_EQ(t.FlowLevels.size(), 1u);
    EXPECT_EQ(t.FlowLevels[0].Level, 6);
    EXPECT_EQ(t.FlowLevels[0].Features, 0);
    // An explicit null empties the optional, whereas an absent key would leave it alone.
    EXPECT_FALSE(t.Limit.has_value());
}

TEST(JsonRecord, ADocumentParsedOnceReadsAsItsText) {
    const std::string text = R"({"Speed":2,"Nested":{"Features":5},"FlowLevels":[{"Level":6}]})";
    engine::json::Value document;
    // The parsed document serves both FromDocument and OverwriteFromDocument below, so one parse
    // can fill several records.
    ASSERT_TRUE(Json::ParseForRecord(text, document));
    Tuning fromText, fromDocument;
    // The text has no "Name", so this value must give way to "default" in both fresh reads, while
    // the overwrite further down keeps its own.
    fromText.Name = fromDocument.Name = "replaced";
    ASSERT_TRUE(Json::FromJson(text, fromText));
    ASSERT_TRUE(Json::FromDocument(document, fromDocument));
    EXPECT_EQ(Json::ToJson(fromDocument), Json::ToJson(fromText));
    EXPECT_EQ(fromDocument.Name, "default");
    Tuning kept;
    kept.Name = "kept";
    ASSERT_TRUE(Json::OverwriteFromDocument(document, kept));
    EXPECT_EQ(kept.Name, "kept");
    EXPECT_EQ(kept.Nested.Features, 5);
    // A null document is no record; a wrong field type fails and leaves the record as it was.
    EXPECT_TRUE(Json::FromDocument(engine::json::Value(), kept).IsNoRecord());
    ASSERT_TRUE(Json::ParseForRecord(R"({"Speed":"fast","Name":"lost"})", document));
    EXPECT_TRUE(Json::OverwriteFromDocument(document, kept).IsError());
    // The valid "Name" of the same document is not applied either, since the failed "Speed"
    // refuses the read as a whole.
    EXPECT_EQ(kept.Name, "kept");
}

TEST(JsonRecord, ReadsAreAllOrNothing) {
    // One record goes through all the cases without being reset, so a partial write in one row
    // would also fail the rows after it.
    RaceSettings r;
    r.RaceNum = 5;
    r.lastSavedScene = {1, 2};
    struct Case {
        const char* text;
        ReadStatus status;
    } cases[] = {
        {R"({"RaceNum":7,"lastSavedScene":"oops"})", ReadStatus::Error},  // wrong kind after a good field
        {R"({"RaceNum":7,)", ReadStatus::Error},                          // syntax error
        {R"({"RaceNum":"7"})", ReadStatus::Error},
        {"[1,2]", ReadStatus::Error},
        {"", ReadStatus::NoRecord},
        {"  \n", ReadStatus::NoRecord},
        {"null", ReadStatus::NoRecord},
    };
    for (const auto& c : cases) {
        const auto result = Json::Overwrite(c.text, r);
        // Empty, blank and null texts answer NoRecord and damaged ones answer Error, which lets a
        // caller tell "nothing saved" from "saved but unreadable".
        EXPECT_EQ(result.status, c.status) << c.text;
        if (c.status == ReadStatus::Error) {
            EXPECT_FALSE(result.message.empty()) << c.text;
        }
        EXPECT_EQ(r.RaceNum, 5) << c.text;
        EXPECT_EQ(r.lastSavedScene, (std::vector<int>{1, 2})) << c.text;
    }
    Tuning t;
    // A float field takes an integer but not a boolean; true is refused and not read as 1.
    EXPECT_TRUE(Json::Overwrite(R"({"Speed":true})", t).IsError());
    EXPECT_EQ(t.Speed, 1.0f);
}

TEST(JsonRecord, NumbersOutsideAnIntegerFieldAreErrors) {
    // The first row holds the largest int and the smallest 64-bit integer, both still accepted.
    // 3.0 passes because it has no fraction, and 9223372036854775808 fails as one above the 64-bit
    // maximum.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {R"({"RaceNum":2147483647,"lastOnlineTimeTicks":-9223372036854775808})", true},
        {R"({"RaceNum":3.0})", true},
        {R"({"RaceNum":4294967301})", false},  // would wrap to 5
        {R"({"RaceNum":-2147483649})", false},
        {R"({"RaceNum":1e20})", false},
        {R"({"lastSavedScene":[1,3000000000]})", false},
        {R"({"lastOnlineTimeTicks":9223372036854775808})", false},
        {R"({"lastOnlineTimeTicks":1e19})", false},
        {R"({"state":1e10})", false},
    };
    for (const auto& c : cases) {
        // A new record for each row, because accepted rows change its fields.
        IntegerFields b;
        const auto result = Json::Overwrite(c.text, b);
        // This status is the real check for the wrapping row: 4294967301 is 2^32 + 5, and a
        // wrapped value would equal the default RaceNum of 5, so the field comparison below could
        // not notice it.
        EXPECT_EQ(result.Ok(), c.ok) << c.text;
        if (c.ok) continue;
        EXPECT_FALSE(result.message.empty()) << c.text;
        EXPECT_EQ(b.RaceNum, 5) << c.text;
        EXPECT_EQ(b.lastSavedScene, (std::vector<int>{1, 2})) << c.text;
        EXPECT_EQ(b.lastOnlineTimeTicks, 9) << c.text;
        EXPECT_EQ(b.state, ChestSlotState::Locked) << c.text;
    }
}

TEST(JsonRecord, NumbersBeyondFloatRangeAreErrors) {
    // The limit applies after rounding to float. 3.4028235e38 lies slightly above the largest
    // float yet rounds down to it, so a plain comparison with max() would refuse that float's own
    // text. 3.4028236e38 is past the halfway point and becomes infinity. Too small is no error:
    // 1e-50 reads as 0.
    const struct {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {R"({"Speed":3.4028235e38})", true, std::numeric_limits<float>::max()},  // the largest float's own text
        {R"({"Speed":-3.4028235e38})", true, -std::numeric_limits<float>::max()},
        {R"({"Speed":1e-50})", true, 0.0f},
        {R"({"Speed":1e39})", false, 2.0f},
        {R"({"Speed":-1e39})", false, 2.0f},
        {R"({"Speed":3.4028236e38})", false, 2.0f},  // rounds to infinity
        {R"({"Speed":1.7e308})", false, 2.0f},
    };
    for (const auto& c : cases) {
        Tuning t;
        // Neither the default 1 nor a value from the table, so a refused row shows that the old
        // value was kept.
        t.Speed = 2.0f;
        const auto result = Json::Overwrite(c.text, t);
        EXPECT_EQ(result.Ok(), c.ok) << c.text;
        EXPECT_EQ(t.Speed, c.value) << c.text;
        if (!c.ok) {
            EXPECT_NE(result.message.find("does not fit the float field"), std::string::npos) << result.message;
        }
    }
    // What is written reads back.
    Tuning largest;
    // The largest float is the riskiest one to write, since its shortest text is slightly above
    // the value itself.
    largest.Speed = std::numeric_limits<float>::max();
    Tuning back;
    ASSERT_TRUE(Json::FromJson(Json::ToJson(largest), back));
    EXPECT_EQ(back.Speed, largest.Speed);
}

TEST(JsonRecord, EnumsAreIntegers) {
    ChestSlotSaveData slot;
    ASSERT_TRUE(Json::FromJson(R"({"chestDataName":"Gold","state":3,"remainingUnlockTime":12.25})", slot));
    EXPECT_EQ(slot.state, ChestSlotState::ReadyToOpen);
    EXPECT_EQ(slot.remainingUnlockTime, 12.25f);
    EXPECT_EQ(slot.chestDataName, "Gold");
}

TEST(JsonRecord, ItemEnvelopes) {
    const std::vector<FlowLevel> levels{{0, 0}, {3, 13}};
    EXPECT_EQ(Json::ToJsonItems(levels), R"({"Items":[{"Level":0,"Features":0},{"Level":3,"Features":13}]})");
    // The envelope key is "Items" unless another is given, and reader and writer have to use the
    // same spelling.
    EXPECT_EQ(Json::ToJsonItems(levels, "items"), R"({"items":[{"Level":0,"Features":0},{"Level":3,"Features":13}]})");
    std::vector<FlowLevel> back;
    ASSERT_TRUE(Json::FromJsonItems(R"({"items":[{"Level":2},{"Features":1}]})", back, "items"));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Level, 2);
    EXPECT_EQ(back[1].Features, 1);
    // An envelope without the expected key counts as no record, whereas a bad element under the
    // right key is an error.
    EXPECT_TRUE(Json::FromJsonItems(R"({"Other":[]})", back).IsNoRecord());
    EXPECT_TRUE(Json::FromJsonItems(R"({"Items":[{"Level":"x"}]})", back).IsError());
    // Both reads above failed, so the list still holds the two elements from before them.
    EXPECT_EQ(back.size(), 2u);
    std::vector<int> numbers;
    ASSERT_TRUE(Json::FromJsonItems(R"({"Items":[4,5]})", numbers));
    EXPECT_EQ(numbers, (std::vector<int>{4, 5}));
}

TEST(JsonDocument, ParseReportsSyntaxErrorsWithPosition) {
    const auto ok = Json::Parse(R"({"b":1,"a":[true,null]})");
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(Json::Dump(ok.value), R"({"b":1,"a":[true,null]})");  // document order kept
    // The text "null" is valid JSON, so IsNothing is what tells it from a document with content.
    EXPECT_TRUE(Json::Parse("null").IsNothing());
    const auto bad = Json::Parse(R"({"a":})");
    EXPECT_FALSE(bad.ok);
    // The stray } is the sixth byte, so a syntax error's position counts from 1. The depth error
    // further down counts from 0.
    EXPECT_EQ(bad.position, 6u);
    EXPECT_NE(bad.message.find("syntax error"), std::string::npos);
}

TEST(JsonDocument, StreamingValidator) {
    EXPECT_TRUE(Json::Validate(R"(  {"a":[1,2,{"b":"c"}]}  )").ok);
    const auto bad = Json::Validate(R"({"a":})");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.message.find("parse error"), std::string::npos);
    EXPECT_FALSE(Json::Validate("").ok);
    // The whole text has to be one document: a second one after it is refused, as is an empty
    // text.
    EXPECT_FALSE(Json::Validate("{} {}").ok);
}

TEST(JsonDocument, NestingDeeperThanTheLimitIsRefusedEverywhere) {
    // Repeats the opening part and then the closing part, depth times each. The two need not
    // match, which one check below uses to put unbalanced brackets inside a text.
    const auto nest = [](std::size_t depth, std::string_view open, std::string_view close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    const std::string deepest = nest(Json::MaxDepth, "[", "]");
    const auto ok = Json::Parse(deepest);
    ASSERT_TRUE(ok.ok) << ok.message;
    EXPECT_EQ(Json::Dump(ok.value), deepest);
    EXPECT_TRUE(Json::Validate(deepest).ok);
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(Json::Parse("[\"" + nest(1000, "[", "{") + "\\\"\"]").ok);
    // A quote after an even run of backslashes closes the text, after an odd run it is part of it.
    const std::string over = nest(Json::MaxDepth + 1, "[", "]");
    // Without the C++ escapes this is ["a\\", followed by the brackets. The two backslashes form
    // one escaped backslash, so the quote ends the text and the brackets count as nesting.
    EXPECT_FALSE(Json::WithinDepth("[\"a\\\\\"," + over + "]"));
    // With three backslashes the last one escapes the quote, so the text runs on and swallows the
    // brackets.
    EXPECT_TRUE(Json::WithinDepth("[\"a\\\\\\\"," + over + "\"]"));
    // The text is never closed, yet this passes: WithinDepth judges nesting alone and leaves
    // syntax to the parser.
    EXPECT_TRUE(Json::WithinDepth("[\"\\\"" + over));

    const auto refused = Json::Parse(over);
    EXPECT_FALSE(refused.ok);
    // With 513 brackets from the first byte on, the one that goes too deep is at offset 512.
    EXPECT_EQ(refused.message, "JSON nested deeper than 512 levels at byte 512");
    EXPECT_EQ(refused.position, 512u);

    // 100,000 levels in 200 KB: refused at once by every reader, the record keeps its values.
    const std::string huge = "{\"lastSavedScene\":" + nest(100000, "[", "]") + "}";
    EXPECT_FALSE(Json::Parse(huge).ok);
    // The 18 bytes before the brackets open one level, so 511 more fit and level 513 opens at byte
    // 18 + 511 = 529.
    EXPECT_EQ(Json::Validate(huge).message, "JSON nested deeper than 512 levels at byte 529");
    RaceSettings r;
    r.RaceNum = 5;
    const auto read = Json::Overwrite(huge, r);
    EXPECT_TRUE(read.IsError());
    EXPECT_EQ(read.message, "JSON nested deeper than 512 levels at byte 529");
    EXPECT_EQ(r.RaceNum, 5);
    std::vector<FlowLevel> levels;
    EXPECT_TRUE(Json::FromJsonItems("{\"Items\":" + nest(100000, "[", "]") + "}", levels).IsError());
}

TEST(JsonDocument, OrderedWriterKeepsInsertionOrder) {
    engine::json::OrderedWriter extras;
    engine::json::OrderedWriter nested;
    // Add returns the writer, which allows chaining, and the order of the calls becomes the order
    // of the keys.
    nested.Add("z", 1).Add("a", 0.25f);
    extras.Add("zeta", "first").Add("alpha", 2).Add("mid", true).AddObject("obj", nested).AddNull("none");
    // The same nested writer goes in once as an object and twice in the list, so adding it does
    // not use it up.
    extras.AddArray("list", {nested, nested});
    extras.Add("alpha", 3);  // replaced in place
    EXPECT_EQ(extras.ToString(),
              R"({"zeta":"first","alpha":3,"mid":true,"obj":{"z":1,"a":0.25},"none":null,)"
              R"("list":[{"z":1,"a":0.25},{"z":1,"a":0.25}]})");
    // Seven distinct calls would suggest otherwise, but the second "alpha" reuses its slot: the
    // key stays in second place with the value 3 and is counted once.
    EXPECT_EQ(extras.Count(), 6u);
}

TEST(JsonRegistry, RecordsByTypeName) {
    // The record answers to both its short and its full name: it is read by the first and written
    // by the second. Naming just Level through Field does not limit the output, since the written
    // text also has Features.
    Json::RegisterRecord<FlowLevel>("FlowLevel", "Trevant.Features.FTUE.FlowLevel").Field("Level", &FlowLevel::Level);
    engine::json::ReadResult result;
    // The pointer comes back without its type, and a static cast is not checked, so the type named
    // here has to be the one registered under that name.
    auto record = std::static_pointer_cast<FlowLevel>(Json::ReadByTypeName("FlowLevel", R"({"Level":4})", &result));
    ASSERT_TRUE(record) << result.message;
    EXPECT_EQ(record->Level, 4);
    std::string out;
    ASSERT_TRUE(Json::WriteByTypeName("Trevant.Features.FTUE.FlowLevel", record.get(), out));
    EXPECT_EQ(out, R"({"Level":4,"Features":0})");
    EXPECT_FALSE(Json::ReadByTypeName("FlowLevel", "{bad", &result));
    EXPECT_TRUE(result.IsError());
    // An unknown name gives a null pointer, as do a syntax error and a null text, so the pointer
    // must be tested before use. The result object tells an error from a missing record.
    EXPECT_FALSE(Json::ReadByTypeName("Nope", "{}", &result));
    EXPECT_FALSE(Json::ReadByTypeName("FlowLevel", "null", &result));
    EXPECT_TRUE(result.IsNoRecord());
}

}  // namespace
