/*
 * Checks how JSON files in the remote folder become typed records. Files are read in name order
 * and their top-level keys are record type names. GetItemOrDefault then fills a record from the
 * entry for its type, or gives the defaults when there is none. A bad file or value is logged and
 * falls back to whole defaults, and never yields a record filled in part. Tests can swap the
 * folder for a single file or seed a record directly. The last tests feed mutated files and parse
 * the project's own remote folder.
 */
#include "KitTestSupport.h"

#include "platform/json/Json.h"
#include "platform/runtime/testing/Mutator.h"

#include <string>
#include <vector>

namespace engine::kit {
namespace {

// A record looked up in the remote files by its type name. The macro lists the fields that are
// read and written, and their names are the JSON keys letter for letter, so renaming a field or
// the type stops existing files from matching.
struct AdsConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    float InterstitalTimeout = 0.0f;
    // A default that is not empty shows that a missing key keeps the initialiser's value and does
    // not clear the list.
    std::vector<std::string> Titles{"Free Gems available!"};
    SD_JSON_RECORD(AdsConfig, IsEnabled, FirstTimeAppearance, InterstitalTimeout, Titles)
};

struct SurveyRemoteConfig {
    bool IsEnabled = false;
    // The default is 1, so a test can tell a default record from one that was merely zeroed.
    int FirstTimeAppearance = 1;
    std::string SurveyUrl;
    SD_JSON_RECORD(SurveyRemoteConfig, IsEnabled, FirstTimeAppearance, SurveyUrl)
};

using RemoteRecordsTest = KitTest;

TEST_F(RemoteRecordsTest, RecordsAreReadByTypeNameWithDefaultsForMissingFields) {
    // The file leaves out FirstTimeAppearance and Titles, which must keep their defaults beside
    // the values that were read.
    WriteFile("remote/a.json", R"({"AdsConfig": {"IsEnabled": true, "InterstitalTimeout": 90}})");
    const AdsConfig ads = Kit().GetItemOrDefault<AdsConfig>();
    EXPECT_TRUE(ads.IsEnabled);
    EXPECT_FLOAT_EQ(ads.InterstitalTimeout, 90.0f) << "a float field takes a JSON integer";
    EXPECT_EQ(ads.FirstTimeAppearance, 0);
    EXPECT_EQ(ads.Titles, std::vector<std::string>{"Free Gems available!"});
}

TEST_F(RemoteRecordsTest, AnAbsentTypeGivesADefaultRecord) {
    WriteFile("remote/a.json", R"({"AdsConfig": {"IsEnabled": true}})");
    const SurveyRemoteConfig survey = Kit().GetItemOrDefault<SurveyRemoteConfig>();
    EXPECT_FALSE(survey.IsEnabled);
    EXPECT_EQ(survey.FirstTimeAppearance, 1);
    // A type that no file mentions is an ordinary case, so nothing is logged.
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(RemoteRecordsTest, FilesMergeInNameOrderAndTheStoreCatalogueIsSkipped) {
    WriteFile("remote/a.json", R"({"AdsConfig": {"IsEnabled": true}, "SurveyRemoteConfig": {"SurveyUrl": "https://a"}})");
    // Holds only the survey record, which replaces the one from a.json because b.json is read
    // later. The ads record from a.json stays.
    WriteFile("remote/b.json", R"({"SurveyRemoteConfig": {"SurveyUrl": "https://b"}})");
    WriteFile("remote/store.json", R"({"products": {}})");
    EXPECT_TRUE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    EXPECT_EQ(Kit().GetItemOrDefault<SurveyRemoteConfig>().SurveyUrl, "https://b");
    // The list would also contain products if the store catalogue had been read as records.
    EXPECT_EQ(Kit().Records().TypeNames(), (std::vector<std::string>{"AdsConfig", "SurveyRemoteConfig"}));
}

TEST_F(RemoteRecordsTest, AFileThatDoesNotParseIsLoggedAndIgnored) {
    WriteFile("remote/a.json", R"({"SurveyRemoteConfig": {"SurveyUrl": "https://a"}})");
    // The text breaks off after IsEnabled was already given as true. That value must not be used,
    // since the file does not parse as a whole.
    WriteFile("remote/b.json", R"({"AdsConfig": {"IsEnabled": true,)");
    EXPECT_FALSE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled) << "the defaults stay";
    EXPECT_EQ(Kit().GetItemOrDefault<SurveyRemoteConfig>().SurveyUrl, "https://a") << "the good file still counts";
    // Two lookups give one error, so the files are parsed once and not again for each lookup.
    ASSERT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(log().Lines().back().text.find("b.json\" could not be parsed: "), std::string::npos);
}

TEST_F(RemoteRecordsTest, AFileNestedTooDeeplyIsRefusedAndTheDefaultsStay) {
    // The brackets are balanced, so only the depth is wrong: 100000 levels against a limit of 512.
    // The parser has to stop at the limit, because following such text by plain recursion could
    // exhaust the stack.
    WriteFile("remote/a.json", "{\"AdsConfig\":{\"IsEnabled\":true,\"Titles\":" + std::string(100000, '[') +
                                   std::string(100000, ']') + "}}");
    EXPECT_FALSE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    ASSERT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(log().Lines().back().text.find("a.json\" could not be parsed: JSON nested deeper than 512 levels"),
              std::string::npos)
        << log().Lines().back().text;
}

TEST_F(RemoteRecordsTest, AWrongValueGivesTheDefaultRecordNotAHalfFilledOne) {
    // IsEnabled is valid and comes before the wrong value, so a reader that filled the record in
    // place would leave it true. The check for false shows that the partly read record is dropped.
    WriteFile("remote/a.json", R"({"AdsConfig": {"IsEnabled": true, "FirstTimeAppearance": "soon"}})");
    const AdsConfig ads = Kit().GetItemOrDefault<AdsConfig>();
    EXPECT_FALSE(ads.IsEnabled);
    EXPECT_EQ(log().ErrorCount(), 1u);
    // A result of 0 from rfind with start position 0 means that the line begins with this text.
    // The detail after the colon is left open.
    EXPECT_EQ(log().Lines().back().text.rfind("Remote record \"AdsConfig\" could not be read: ", 0), 0u);
}

TEST_F(RemoteRecordsTest, SeveralRecordsOfATypeGiveTheFirst) {
    // A type's entry may be one object or an array of them. GetItemOrDefault gives the element at
    // the front.
    WriteFile("remote/a.json", R"({"SurveyRemoteConfig": [{"SurveyUrl": "https://first"}, {"SurveyUrl": "https://second"}]})");
    EXPECT_EQ(Kit().GetItemOrDefault<SurveyRemoteConfig>().SurveyUrl, "https://first");
}

TEST_F(RemoteRecordsTest, TheCommandLineFileReplacesTheFolder) {
    WriteFile("remote/a.json", R"({"AdsConfig": {"IsEnabled": true}, "SurveyRemoteConfig": {"SurveyUrl": "https://a"}})");
    WriteFile("override.json", R"({"SurveyRemoteConfig": {"SurveyUrl": "https://override"}})");
    // This lookup loads the folder first, so the next step also shows that naming a file replaces
    // records already in memory.
    EXPECT_TRUE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    Kit().Records().SetRemoteConfigFile(Path("override.json"));
    // The override has no ads record, and the one from the folder must not show through: the file
    // replaces the folder and is not merged over it.
    EXPECT_FALSE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    EXPECT_EQ(Kit().GetItemOrDefault<SurveyRemoteConfig>().SurveyUrl, "https://override");

    Kit().Records().SetRemoteConfigFile(Path("missing.json"));
    // With the named file missing, the kit does not go back to the folder, where the ads record is
    // enabled.
    EXPECT_FALSE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    EXPECT_EQ(log().ErrorCount(), 1u) << "a missing file is logged";
}

TEST_F(RemoteRecordsTest, TestsSeedRecordsWithJson) {
    // The text is the body of the record alone, without the type name around it that the files
    // have. The result tells whether it was accepted.
    EXPECT_TRUE(Kit().Records().SetRecordJson("AdsConfig", R"({"IsEnabled": true})"));
    EXPECT_TRUE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
    EXPECT_FALSE(Kit().Records().SetRecordJson("AdsConfig", "{nope"));
    EXPECT_TRUE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled) << "bad text changes nothing";
    Kit().Records().RemoveRecord("AdsConfig");
    EXPECT_FALSE(Kit().GetItemOrDefault<AdsConfig>().IsEnabled);
}

// Damaged and hostile remote files: every one is read without crashing, a file that does not
// parse leaves every record at its defaults, and a record read is one that writes back and reads
// the same.
TEST_F(RemoteRecordsTest, MutatedFilesGiveWholeRecordsOrDefaults) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The starting texts cover ordinary records and an array of records, a number above the float
    // range of about 3.4e38, very deep nesting, and 4294967301, which does not fit a 32-bit int
    // and would become 5 if its upper bits were cut off.
    engine::testing::Mutator mutator(
        17, {R"({"AdsConfig":{"IsEnabled":true,"FirstTimeAppearance":2,"InterstitalTimeout":90,"Titles":["a","b"]},)"
             R"("SurveyRemoteConfig":[{"IsEnabled":true,"SurveyUrl":"https://survey.example.com/"}]})",
             R"({"AdsConfig":{"InterstitalTimeout":1e39}})", "{\"AdsConfig\":{\"Titles\":" + deep + "}}",
             R"({"SurveyRemoteConfig":{"FirstTimeAppearance":4294967301}})"});
    // Writes a record, reads it back and compares the two texts. Comparing text covers the fields
    // the macro lists without needing an equality operator on each record type.
    const auto same = [](const auto& record) {
        std::decay_t<decltype(record)> back;
        return engine::json::Json::FromJson(engine::json::Json::ToJson(record), back).Ok() &&
               engine::json::Json::ToJson(back) == engine::json::Json::ToJson(record);
    };
    const std::string defaultAds = engine::json::Json::ToJson(AdsConfig{});
    const std::string defaultSurvey = engine::json::Json::ToJson(SurveyRemoteConfig{});
    const int rounds = engine::testing::Mutator::Rounds(40, 100);
    for (int i = 0; i < rounds; ++i) {
        const std::string text = mutator.Next();
        // Only the start of the text is shown on failure, because the deeply nested one is over
        // 200000 characters long.
        SCOPED_TRACE(text.substr(0, 200));
        // A new file each time: replacing one in place waits on the disk.
        const std::string name = "mutated/" + std::to_string(i) + ".json";
        WriteFile(name, text);
        Kit().Records().SetRemoteConfigFile(Path(name));
        const AdsConfig ads = Kit().GetItemOrDefault<AdsConfig>();
        const SurveyRemoteConfig survey = Kit().GetItemOrDefault<SurveyRemoteConfig>();
        EXPECT_TRUE(same(ads));
        EXPECT_TRUE(same(survey));
        const auto parsed = engine::json::Json::Parse(text);
        // Text such as a bare number or an array parses but holds no records by type name, so it
        // must give defaults as well. For a text that is still an object, the mutation may have
        // left good values, and only the round trip is checked.
        if (!parsed.ok || !parsed.value.is_object()) {
            EXPECT_EQ(engine::json::Json::ToJson(ads), defaultAds);
            EXPECT_EQ(engine::json::Json::ToJson(survey), defaultSurvey);
        }
    }
}

TEST(DefaultRemoteFolder, TheProjectsRemoteRecordsParse) {
    // This test has no fixture and so no world. It captures the log itself, before the records are
    // loaded, so that parse errors are counted.
    LogCapture capture;
    RemoteRecords records;
    // Built from the source directory given at compile time, so the test does not depend on the
    // folder it is run from.
    records.SetFolder(std::string(SPLASHDOWN_SOURCE_DIR) + "/data/remote");
    records.Load();
    EXPECT_EQ(capture.ErrorCount(), 0u);
}

}  // namespace
}  // namespace engine::kit
