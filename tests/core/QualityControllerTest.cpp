/*
 * Checks how a quality level is chosen from device properties, applied to the engine and stepped
 * up or down. The table-driven test sets a device, activates a controller with a rule set and
 * reads the result from both the controller's static methods and the engine's settings. Of the
 * rules a device meets, the highest level wins, and a device that meets none gets the default. The
 * last test puts the shipped rules through the same choice.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/quality/QualityController.h"
#include "platform/device/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/SaveFolders.h"

using Trevant::Quality::AndroidQualityLevelSettings;
using Trevant::Quality::QualityConfig;
using Trevant::Quality::QualityController;
using QualitySettings = engine::render::QualitySettings;

namespace {

// One device and the level it should get. Meeting a rule takes both enough memory and enough
// processors: 8192 MB with 2 processors meets just rule 0, whose limits are 1024 and 2.
struct DeviceRow {
    const char* name;
    const char* graphicsDevice;
    int memoryMB;
    int processors;
    int expected;
};

// Rules 0, 1, 2 out of order, as a designer may leave them; the default is 1.
const DeviceRow kDevices[] = {
    {"MeetsZeroAndOne", "GPU-B", 4096, 4, 1},
    {"NamedInLevelZero", "GPU-A", 8192, 8, 0},
    {"MeetsEveryRule", "GPU-C", 8192, 8, 2},
    {"MemoryWithoutProcessors", "GPU-C", 8192, 2, 0},
    {"ThresholdsExactlyMet", "GPU-C", 6000, 8, 2},
    {"BelowEveryRule", "GPU-C", 512, 1, 1},
};

class QualityTest : public engine::testing::WorldTest {
protected:
    // The shipped-rules test redirects the data folder, so it is put back here before another test
    // can read from it.
    void TearDown() override { engine::storage::SaveFolders::Reset(); }

    static std::shared_ptr<QualityConfig> Rules() {
        auto config = std::make_shared<QualityConfig>();
        config->_defaultLevel = 1;
        // Each rule holds a level, device names, minimum memory in MB and minimum processors. The
        // minimums are inclusive: 6000 MB with 8 processors gets level 2. A listed name overrides
        // the rest: GPU-A with 8192 MB and 8 processors meets all three minimums but gets level 0.
        config->_androidLevels = {
            AndroidQualityLevelSettings{2, {}, 6000, 8},
            AndroidQualityLevelSettings{0, {"GPU-A"}, 1024, 2},
            AndroidQualityLevelSettings{1, {}, 3000, 4},
        };
        return config;
    }

    // Must run before the controller is activated, because the level is chosen from these values
    // at that moment.
    void SetDevice(const std::string& graphicsDevice, int memoryMB, int processors) {
        auto& device = world().Service<engine::device::Application>();
        device.SetGraphicsDeviceName(graphicsDevice);
        device.SetSystemMemoryMB(memoryMB);
        device.SetProcessorCount(processors);
    }

    // Builds the controller on an inactive object so that the config is set before activation
    // reads it. Passing null is allowed and is what the test without a config does.
    QualityController& CreateController(std::shared_ptr<QualityConfig> config) {
        engine::GameObject& object = CreateObject("QualityController");
        object.SetActive(false);
        auto& controller = object.AddComponent<QualityController>();
        controller._qualityConfig = std::move(config);
        object.SetActive(true);
        return controller;
    }
};

class QualityDevices : public QualityTest, public ::testing::WithParamInterface<DeviceRow> {};

TEST_P(QualityDevices, CreationAppliesTheDevicesLevelAndCapsTheFrameRate) {
    const DeviceRow& row = GetParam();
    SetDevice(row.graphicsDevice, row.memoryMB, row.processors);
    // The test keeps its own shared pointer to the config, so it can see the rule order the
    // controller leaves behind.
    auto config = Rules();
    CreateController(config);

    EXPECT_EQ(QualityController::QualityLevel(), row.expected);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), row.expected);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Quality level '" + QualityController::QualityLevelName() + "' has been set"));
    EXPECT_EQ(config->_androidLevels.front().Level, 0) << "the rules are sorted in place";
    // The iOS level equals the default 1 on every row, whichever Android rule the device meets.
    EXPECT_EQ(config->GetIOSLevel(), 1);
}

// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, QualityDevices, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QualityTest, StepsStayWithinTheEnginesLevels) {
    // Three names give levels 0 to 2. A step up from 2 stays at 2, -4 becomes 0, a step down from
    // 0 stays there, and the next step up gives 1.
    QualitySettings::SetNames({"Low", "Medium", "High"});
    QualityController::SetQualityLevel(2);
    QualityController::IncreaseQualityLevel();
    EXPECT_EQ(QualityController::QualityLevel(), 2);
    EXPECT_EQ(QualityController::QualityLevelName(), "High");
    QualityController::SetQualityLevel(-4);
    EXPECT_EQ(QualityController::QualityLevelName(), "Low");
    QualityController::DecreaseQualityLevel();
    EXPECT_EQ(QualityController::QualityLevel(), 0);
    QualityController::IncreaseQualityLevel();
    EXPECT_EQ(QualityController::QualityLevelName(), "Medium");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Quality level 'Medium' has been set"));
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u) << "clamped before it reaches the engine";
}

TEST_F(QualityTest, WithoutAConfigTheLevelStays) {
    // The level is set beforehand, so the check shows that it was left alone and not reset to a
    // default. The frame rate cap does not depend on the config and still applies.
    QualitySettings::SetQualityLevel(3);
    CreateController(nullptr);
    EXPECT_EQ(QualityController::QualityLevel(), 3);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

// The shipped designer file reads through the data loader and maps devices onto the engine's
// levels from weakest to strongest.
TEST_F(QualityTest, ShippedRulesRead) {
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    QualityConfig config = QualityConfig::Load();
    EXPECT_EQ(log().ErrorCount(), 0u);
    ASSERT_FALSE(config._androidLevels.empty());
    // The checks compare two very different devices instead of naming exact levels, so thresholds
    // can be tuned as long as the stronger device ranks higher and both levels exist in the
    // engine.
    SetDevice("GPU", 1024, 2);
    const int weakest = config.GetAndroidLevel();
    SetDevice("GPU", 12288, 8);
    const int strongest = config.GetAndroidLevel();
    EXPECT_LT(weakest, strongest);
    EXPECT_GE(weakest, 0);
    EXPECT_LT(strongest, QualitySettings::count());
}

}  // namespace
