/*
 * Checks when a feature counts as switched on. A slot in FeatureConfiguration holds a record, and
 * its answer combines the record's enabled flag with the level at which the feature first appears,
 * compared with the level from a function given to FeatureManager::Initialize. Some records
 * override this rule with answers of their own. Tests fill slots directly, or let Initialize
 * distribute a list of records by type. Until the level function is set, only a first appearance
 * of 0 passes the level check.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"

using Trevant::Features::FeatureConfiguration;

namespace {

class FeatureGateTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        configuration = std::make_shared<FeatureConfiguration>();
        // The fixture and the manager share this configuration, so a slot filled later in a test
        // is also seen through FeatureManager.
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
    }
    std::shared_ptr<FeatureConfiguration> configuration;
};

struct GateRow {
    const char* name;
    bool isEnabled;
    int firstTimeAppearance;
    std::optional<int> storedRaceNumber;  // none: start-up has not set the level function yet
    bool expected;
};

// The level is the stored race number plus one: 4 gives level 5, which meets a first appearance of
// 5 but not of 6. Without a level function the level acts as 0, so 0 passes and 1 does not.
const GateRow kGateRows[] = {
    {"DisabledAtStart", false, 0, std::nullopt, false},
    {"DisabledWhateverTheLevel", false, 0, 40, false},
    {"ReachedBeforeStartUp", true, 0, std::nullopt, true},
    {"BelowFirstAppearanceBeforeStartUp", true, 1, std::nullopt, false},
    {"LevelReachedExactly", true, 5, 4, true},
    {"LevelBelowFirstAppearance", true, 6, 4, false},
};

// Joins the fixture with the table, so each row runs as a test in a world of its own.
class FeatureGateRows : public FeatureGateTest, public ::testing::WithParamInterface<GateRow> {};

TEST_P(FeatureGateRows, AnswersTheGate) {
    const GateRow& row = GetParam();
    auto record = std::make_shared<WideTubeRemoteConfig>();
    record->IsEnabled = row.isEnabled;
    record->FirstTimeAppearance = row.firstTimeAppearance;
    configuration->WideTube.Initialize(record);
    if (row.storedRaceNumber) {
        const int raceNumber = *row.storedRaceNumber;
        // The number is captured by value, because the function is called after this block has
        // ended.
        FeatureManager::Initialize([raceNumber] { return raceNumber + 1; });
    }

    EXPECT_EQ(configuration->WideTube.IsEnabled(), row.expected);
    // The same slot is asked again through the manager and by its conversion to bool; both ways
    // must agree.
    EXPECT_EQ(static_cast<bool>(FeatureManager::Configuration().WideTube), row.expected);
}

// Names each test after its row, so a failure shows the case instead of an index.
INSTANTIATE_TEST_SUITE_P(Rows, FeatureGateRows, ::testing::ValuesIn(kGateRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureGateTest, LevelFunctionIsAskedAtEveryCall) {
    int raceNumber = 0;
    // Captured by reference here, so changing raceNumber moves the level without another
    // Initialize: 0 gives level 1, below 3, and 2 gives exactly 3.
    FeatureManager::Initialize([&raceNumber] { return raceNumber + 1; });
    auto record = std::make_shared<WideTubeRemoteConfig>();
    record->FirstTimeAppearance = 3;
    configuration->WideTube.Initialize(record);

    EXPECT_FALSE(configuration->WideTube);
    raceNumber = 2;
    EXPECT_EQ(FeatureManager::CurrentLevel(), 3);
    EXPECT_TRUE(configuration->WideTube);
}

TEST_F(FeatureGateTest, EvaluationFailureAnswersFalse) {
    // A record of another type leaves the slot without one.
    configuration->WideTube.Initialize(std::shared_ptr<Trevant::Features::FeatureConfig>(
        std::make_shared<LongerLevelsRemoteConfig>()));
    // IsEnabled reports a missing record by throwing, while the conversion to bool turns the same
    // failure into false. Code that needs to tell "off" from "not configured" has to use
    // IsEnabled.
    EXPECT_THROW((void)configuration->WideTube.IsEnabled(), MissingFeatureRecord);
    EXPECT_FALSE(configuration->WideTube);

    // A record that cannot answer: the fourth smart-bot variant without a career race number.
    auto smartBots = std::make_shared<SmartBotsV4RemoteConfig>();
    // Enabled on purpose, so the false answer can only come from the record failing to evaluate.
    smartBots->IsEnabled = true;
    configuration->SmartBotsV4.Initialize(smartBots);
    EXPECT_FALSE(configuration->SmartBotsV4);
}

TEST_F(FeatureGateTest, RecordsThatAnswerFixedValues) {
    auto hybridMeta = std::make_shared<HybridMetaRemoteConfiguration>();
    hybridMeta->IsEnabled = false;
    hybridMeta->FirstTimeAppearance = 50;
    configuration->HybridMeta.Initialize(hybridMeta);
    auto chestRoom = std::make_shared<ChestRoomRemoteConfig>();  // always enabled, level 8
    configuration->Chestroom.Initialize(chestRoom);
    auto survey = std::make_shared<Trevant::Features::Survey::SurveyRemoteConfig>();
    survey->IsEnabled = true;
    survey->FirstTimeAppearance = 0;
    configuration->Survey.Initialize(survey);

    // This record answers true although its flag is off and its first appearance is 50.
    EXPECT_TRUE(configuration->HybridMeta);
    EXPECT_FALSE(configuration->Chestroom);
    EXPECT_FALSE(configuration->Survey) << "a survey without an address is off";

    // Level 8 is what the chest room was waiting for. The survey had its flag and level already
    // and lacks only an address, which the next line supplies.
    FeatureManager::Initialize([] { return 8; });
    survey->SurveyUrl = "https://survey.example/form";
    EXPECT_TRUE(configuration->Chestroom);
    EXPECT_TRUE(configuration->Survey);
}

TEST_F(FeatureGateTest, InitializeFillsEverySlotFromTheRecordList) {
    auto wideTube = std::make_shared<WideTubeRemoteConfig>();
    auto first = std::make_shared<ClashChestsRemoteConfig>();
    auto second = std::make_shared<ClashChestsRemoteConfig>();
    // Two records share a type to show that the earlier one in the list wins.
    FeatureManager::Initialize([] { return 1; }, {wideTube, first, second});

    EXPECT_EQ(configuration->WideTube.ConfigPtr(), wideTube);
    EXPECT_EQ(configuration->ClashChestsConfig.ConfigPtr(), first) << "the first record of the exact type";
    EXPECT_EQ(FeatureManager::CurrentLevel(), 1);
    // Slots without a record keep their defaults; each miss is logged.
    EXPECT_EQ(configuration->LongerLevels.Config().Length, 4500.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No configuration loaded for feature type LongerLevelsRemoteConfig"));
    // Two slots found a record, so with 70 slots exactly 68 misses are logged, and nothing else.
    EXPECT_EQ(log().ErrorCount(), FeatureConfiguration::FeatureFields().size() - 2);
}

TEST_F(FeatureGateTest, TypeTableRegistersOnce) {
    auto emoji = std::make_shared<EmojiRemoteConfig>();
    // Fills the slot and also registers the record under its type, which is what GetConfigOfType
    // looks up.
    configuration->InitializeConfig(configuration->EmojiConfig, emoji);

    EXPECT_EQ(configuration->EmojiConfig.ConfigPtr(), emoji);
    EXPECT_EQ(configuration->GetConfigOfType<EmojiRemoteConfig>(), emoji);
    // A type that was never registered gives null rather than an exception.
    EXPECT_EQ(configuration->GetConfigOfType<PlayAgainModeRemoteConfig>(), nullptr);
    // A second registration of the same type is refused even though it brings a different record.
    EXPECT_THROW(configuration->InitializeConfig(configuration->EmojiConfig, std::make_shared<EmojiRemoteConfig>()),
                 std::logic_error);
}

// Needs no world, since the field list is static. Adding or removing a slot means changing the
// count here.
TEST(FeatureConfigurationFields, SeventyDistinctSlots) {
    const auto& fields = FeatureConfiguration::FeatureFields();
    ASSERT_EQ(fields.size(), 70u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            EXPECT_NE(fields[i].name, fields[j].name);
            // Records are handed to slots by exact type, so two slots with the same type could not
            // be told apart.
            EXPECT_FALSE(fields[i].recordType == fields[j].recordType) << fields[i].name << " / " << fields[j].name;
        }
    }
}

}  // namespace
