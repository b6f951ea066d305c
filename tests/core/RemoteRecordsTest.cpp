/*
 * Each test writes JSON to a temporary file, hands its path to the kit and then reads typed
 * records back. The tests look at two layers. The first is the kit's own field-by-field reading,
 * through KelmorTarvo. The second is RemoteConfig, where a JsonText string inside a record can
 * replace that record, seen both through RemoteConfigsManager and through direct calls. The count
 * of logged errors serves throughout to tell input that was refused from input that was merely
 * absent.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/RemoteConfigsManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/records/WideTubeRemoteConfig.h"
#include "core/records/ZoomedOutCameraRemoteConfig.h"
#include "modes/records/LeaguesRemoteConfig.h"
#include "platform/runtime/testing/WorldTest.h"
#include "shop/records/AudioAdsConfig.h"

namespace {

// Each case reads the kit's records from a file of its own.
class RemoteRecordsTest : public engine::testing::WorldTest {
protected:
    // Call this before the first lookup of a test, as every case here does. The test's name is
    // part of the file name, so cases of one run do not overwrite each other's files.
    void UseRemoteFile(const std::string& json) {
        path = std::filesystem::temp_directory_path() /
               ("splashdown_remote_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the kit is given its path.
        std::ofstream(path) << json;
        KelmorTarvo::Kit().Records().SetRemoteConfigFile(path.string());
    }
    // The path stays empty in a test that never called UseRemoteFile, and then there is nothing to
    // remove.
    void TearDown() override {
        if (!path.empty()) std::filesystem::remove(path);
    }
    std::filesystem::path path;
};

TEST_F(RemoteRecordsTest, KitRecordsFillPresentFieldsAndKeepTheOthersDefaults) {
    UseRemoteFile(R"({
        "WideTubeRemoteConfig": {"IsEnabled": false, "TubeWidthMultiplier": 2, "Unknown": 1},
        "ZoomedOutCameraRemoteConfig": {"Position": {"x": 1, "y": 2, "z": 3}},
        "AudioAdsConfig": {"AudioAdPositionAnchor": 6},
        "LeaguesRemoteConfig": {"Pattern": [1, 1]}
    })");

    const auto wideTube = KelmorTarvo::GetItemOrDefault<WideTubeRemoteConfig>();
    EXPECT_FALSE(wideTube.IsEnabled);
    EXPECT_EQ(wideTube.TubeWidthMultiplier, 2.0f) << "an integer fills a float field";
    EXPECT_EQ(wideTube.JumpMultiplier, 1.25f);

    const auto camera = KelmorTarvo::GetItemOrDefault<ZoomedOutCameraRemoteConfig>();
    EXPECT_EQ(camera.Position, engine::Vector3(1.0f, 2.0f, 3.0f));
    // Only Position is in the record, so Rotation keeps its default even though its neighbour was
    // filled.
    EXPECT_EQ(camera.Rotation, engine::Vector3(27.0f, 0.0f, 0.0f));
    EXPECT_EQ(KelmorTarvo::GetItemOrDefault<AudioAdsConfig>().AudioAdPositionAnchor,
              engine::kit::AudioAdPosition::BottomLeft);

    const auto leagues = KelmorTarvo::GetItemOrDefault<Trevant::Features::Leagues::LeaguesRemoteConfig>();
    // The list from the record takes the place of the default list; its elements are not appended
    // to it.
    EXPECT_EQ(leagues.Pattern, (std::vector<int>{1, 1}));
    EXPECT_EQ(leagues.RewardDefinition, Trevant::Features::Leagues::LeaguesRemoteConfig::DefaultRewardDefinition);
    // The extra "Unknown" key counts as no error either.
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(RemoteRecordsTest, AbsentOrUnreadableRecordsAreDefaults) {
    UseRemoteFile(R"({"ZoomedOutCameraRemoteConfig": {"Rotation": "up"}})");

    const auto wideTube = KelmorTarvo::GetItemOrDefault<WideTubeRemoteConfig>();
    EXPECT_TRUE(wideTube.IsEnabled);
    EXPECT_EQ(wideTube.TubeWidthMultiplier, 1.5f);

    const auto camera = KelmorTarvo::GetItemOrDefault<ZoomedOutCameraRemoteConfig>();
    EXPECT_EQ(camera.Rotation, engine::Vector3(27.0f, 0.0f, 0.0f)) << "never half-filled";
    // The one error belongs to the text given where a vector is expected. The missing
    // WideTubeRemoteConfig adds none, so absence is not treated as a failure.
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(RemoteRecordsTest, JsonTextReplacesTheKitsOlderRecord) {
    // The raw string keeps the backslashes, so JsonText arrives as one JSON string that holds a
    // second JSON document. GameCoreRemoteConfig gives 9 outside and 0.5 inside, which shows which
    // layer won.
    UseRemoteFile(R"({
        "GameCoreRemoteConfig": {"SplineTubePrecisionEnabled": false, "SplineTubePrecision": 9,
            "JsonText": "{\"SplineTubePrecisionEnabled\":true,\"SplineTubePrecision\":0.5}"},
        "ReviveRemoveConfig": {"IsEnabled": true, "FollowingDelay": 2, "JsonText": "{\"IsEnabled\": tru"},
        "UIRemoteConfig": {"HideKillAndQualifyWidgets": true, "JsonText": "null"},
        "CameraPositionRemoteConfig": {"IsEnabled": true, "PowerUpOffsetPosition": {"x": 1, "y": 2, "z": 3}}
    })");
    CreateObject("RemoteConfigsManager").AddComponent<RemoteConfigs::RemoteConfigsManager>();
    auto* manager = RemoteConfigs::RemoteConfigsManager::Instance();
    ASSERT_NE(manager, nullptr);

    EXPECT_TRUE(manager->GameCoreRemoteConfig->SplineTubePrecisionEnabled);
    EXPECT_EQ(manager->GameCoreRemoteConfig->SplineTubePrecision, 0.5f);
    EXPECT_EQ(RemoteConfig::GetItemOrDefault<Game::GameCoreRemoteConfig>(), manager->GameCoreRemoteConfig)
        << "one record per type for the run";

    // A text that does not parse is logged and the kit's record stays; so does a text of null.
    EXPECT_TRUE(manager->ReviveRemoveConfig->IsEnabled);
    EXPECT_EQ(manager->ReviveRemoveConfig->FollowingDelay, 2.0f);
    // Three records carry a JsonText, but only the one cut off at "tru" is logged; the text "null"
    // passes silently.
    ASSERT_EQ(log().ErrorCount(), 1u);
    // rfind with position 0 tests for a prefix, leaving the parser's own wording after the colon
    // free to change.
    EXPECT_EQ(log().Lines().back().text.rfind("RemoteConfig: the JsonText of ReviveRemoveConfig could not be read: ", 0), 0u);
    EXPECT_TRUE(manager->UIRemoteConfig->HideKillAndQualifyWidgets);

    // Without a record the defaults stand; a vector absent from the record stays absent.
    EXPECT_FALSE(manager->LevelsRemoteConfig->IsEnabled);
    const auto& camera = *manager->CameraPositionRemoteConfig;
    ASSERT_TRUE(camera.PowerUpOffsetPosition.has_value());
    EXPECT_EQ(static_cast<engine::Vector3>(*camera.PowerUpOffsetPosition), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(camera.CameraAirPosition.has_value());
    EXPECT_FALSE(camera.TubePositions.has_value());
}

TEST_F(RemoteRecordsTest, AGivenInstanceKeepsTheKitsRecord) {
    UseRemoteFile(R"({"GameCoreRemoteConfig": {"SplineTubePrecision": 9, "JsonText": "{\"SplineTubePrecision\":0.5}"}})");
    const Game::GameCoreRemoteConfig instance;
    // The value 9 comes from the kit's record: neither the instance's own default nor the 0.5 in
    // JsonText is returned. Without an argument, the next call does apply JsonText.
    EXPECT_EQ(RemoteConfig::GetConfig<Game::GameCoreRemoteConfig>(&instance)->SplineTubePrecision, 9.0f);
    EXPECT_EQ(RemoteConfig::GetConfig<Game::GameCoreRemoteConfig>()->SplineTubePrecision, 0.5f);
}

}  // namespace
