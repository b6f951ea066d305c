/*
 * Checks the tuning records and the vibration settings. Tuning values are read through static
 * functions of ABTestLoader, which give defaults while no loader exists and the loader's own
 * records once there is one. Vibrations are loaded from the project's data folder and then from a
 * folder that does not exist, which yields empty settings and an error line. The folder path is
 * static state, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/haptic/HapticManager.h"
#include "core/haptic/HapticsSettings.h"
#include "core/startup/ABTestLoader.h"
#include "platform/json/Json.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/SaveFolders.h"

namespace {

class TuningAndHapticsDataTest : public engine::testing::WorldTest {
protected:
    void TearDown() override { engine::storage::SaveFolders::Reset(); }
};

TEST_F(TuningAndHapticsDataTest, WithoutTheKitsRecordsTheDefaultsHold) {
    // An existing loader would supply its own records, so the defaults can be checked only while
    // there is no instance.
    ASSERT_EQ(ABTestLoader::Instance(), nullptr);
    const GeneralConfig& general = ABTestLoader::GeneralConfigRecord();
    EXPECT_FALSE(general.UseSoundFX);       // one-shot effects are silent
    EXPECT_FALSE(general.HighlightFinish);  // the finish glow removes itself
    EXPECT_FLOAT_EQ(general.KillHelper, 1.0f);
    EXPECT_FLOAT_EQ(general.SharkBaseSpeed, 1.2f);
    EXPECT_FLOAT_EQ(general.SharkModeDuration, 5.0f);
    const MiscImprovementsConfig& misc = ABTestLoader::MiscImprovementsRecord();
    EXPECT_FLOAT_EQ(misc.RVCoinsMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(misc.AlternateFlightGasTime, 2.0f);
    EXPECT_EQ(misc.NbRevives, "1");

    // A loader's records are the ones read, field by field by name.
    auto& loader = CreateObject("Loader").AddComponent<ABTestLoader>();
    // Only the fields named in the text change. SharkBaseSpeed is not among them and keeps 1.2, as
    // the last check shows.
    ASSERT_TRUE(engine::json::Json::Overwrite(R"({"KillHelper":2.5,"UseSoundFX":true})", loader.generalConfig));
    EXPECT_FLOAT_EQ(ABTestLoader::GeneralConfigRecord().KillHelper, 2.5f);
    EXPECT_TRUE(ABTestLoader::GeneralConfigRecord().UseSoundFX);
    EXPECT_FLOAT_EQ(ABTestLoader::GeneralConfigRecord().SharkBaseSpeed, 1.2f);
}

TEST_F(TuningAndHapticsDataTest, TheGamesVibrationsCoverEveryMoment) {
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    const Haptic::HapticsSettings settings = Haptic::HapticsSettings::Load();
    EXPECT_EQ(log().ErrorCount(), 0u);
    // Walks the events by number and takes Toaster3 as the last; an event declared after it needs
    // this bound moved.
    for (int e = 0; e <= static_cast<int>(Haptic::HapticEvent::Toaster3); ++e)
        EXPECT_NE(settings.GetHaptic(static_cast<Haptic::HapticEvent>(e)), nullptr) << e;
    const Haptic::HapticData* gameOver = settings.GetHaptic(Haptic::HapticEvent::GameOver);
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver->Types(), HapticTypes::HeavyImpact);
    EXPECT_TRUE(settings.GetHaptic(Haptic::HapticEvent::CardPackSuspense)->IsContinuous());
}

TEST_F(TuningAndHapticsDataTest, AMissingVibrationFileIsLoggedAndVibratesNothing) {
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/no-such-folder");
    const Haptic::HapticsSettings settings = Haptic::HapticsSettings::Load();
    EXPECT_TRUE(settings._haptics.empty());
    const auto& lines = log().Lines();
    // Only the start of the line is compared, so whatever follows the fixed text may differ.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Error &&
               line.text.starts_with("HapticsSettings: haptics/HapticsSettings.json not found in the data folder");
    }));
}

}  // namespace
