/*
 * Checks when a haptic event reaches the device, using a manager with four hand-made records and a
 * device service that counts calls by type. Single events are limited by a cooldown, while
 * continuous ones pulse until another replaces them or they are stopped. Frames have a fixed
 * length of 0.1 seconds, so the expected counts follow from the number of frames stepped.
 */
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/haptic/HapticManager.h"
#include "platform/device/Haptics.h"
#include "platform/runtime/World.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Haptic::HapticData;
using Haptic::HapticEvent;

class HapticManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        SetFrameTime(0.1f);
        manager = &CreateObject("Haptics").AddComponent<Haptic::HapticManager>();
        // The flag marks a continuous event and the number after it is the cooldown in seconds.
        // GameOver has no record on purpose, as one test needs an event that is missing.
        manager->_hapticsSettings._haptics = {
            HapticData(HapticEvent::PlayerImpact, false, 0.5f, HapticTypes::LightImpact),
            HapticData(HapticEvent::ButtonUI, false, 0.0f, HapticTypes::Selection),
            HapticData(HapticEvent::CardPackSuspense, true, 0.0f, HapticTypes::MediumImpact),
            HapticData(HapticEvent::CardReveal, true, 0.0f, HapticTypes::HeavyImpact),
        };
    }

    engine::device::Haptics& device() { return world().Service<engine::device::Haptics>(); }

    Haptic::HapticManager* manager = nullptr;
};

TEST_F(HapticManagerTest, CooldownLetsAnEventVibrateTwiceASecond) {
    // The calls come at 0.0, 0.1 and so on up to 0.9 seconds. With a cooldown of 0.5, those at 0.0
    // and 0.5 vibrate and the others fall inside a cooldown.
    for (int frame = 0; frame < 10; ++frame) {
        manager->ApplyHaptic(HapticEvent::PlayerImpact);
        StepFrames(1);
    }
    EXPECT_EQ(device().Count(HapticTypes::LightImpact), 2);
}

TEST_F(HapticManagerTest, ZeroCooldownVibratesOncePerFrame) {
    manager->ApplyHaptic(HapticEvent::ButtonUI);
    manager->ApplyHaptic(HapticEvent::ButtonUI);
    EXPECT_EQ(device().Count(HapticTypes::Selection), 1);
    StepFrames(1);
    manager->ApplyHaptic(HapticEvent::ButtonUI);
    EXPECT_EQ(device().Count(HapticTypes::Selection), 2);
}

TEST_F(HapticManagerTest, SwitchedOffOrWithoutRecordNothingVibrates) {
    DataManager::SetHaptic(false);
    manager->ApplyHaptic(HapticEvent::PlayerImpact);
    EXPECT_FALSE(manager->IsCoolingDown(HapticEvent::PlayerImpact)) << "no cooldown starts while switched off";
    // Switched on again so that the missing record is the sole reason why GameOver stays silent.
    DataManager::SetHaptic(true);
    manager->ApplyHaptic(HapticEvent::GameOver);
    EXPECT_FALSE(manager->IsCoolingDown(HapticEvent::GameOver));
    EXPECT_TRUE(device().Calls().empty());
}

TEST_F(HapticManagerTest, FrozenTimeHoldsCooldownsAndPulses) {
    manager->ApplyHaptic(HapticEvent::PlayerImpact);
    manager->StartContinuousHaptic(HapticEvent::CardPackSuspense);
    SetTimeScale(0.0f);
    // Twenty frames would be two seconds at normal speed, well past the 0.5 second cooldown, but
    // scaled time does not move.
    StepFrames(20);
    EXPECT_TRUE(manager->IsCoolingDown(HapticEvent::PlayerImpact));
    EXPECT_EQ(device().Count(HapticTypes::MediumImpact), 1);
    SetTimeScale(1.0f);
}

TEST_F(HapticManagerTest, ContinuousPulsesUntilReplacedOrStopped) {
    manager->StartContinuousHaptic(HapticEvent::CardPackSuspense);
    StepSeconds(0.35);
    // 0.35 seconds is between three and four frames, and the start itself gives a pulse, hence a
    // range instead of an exact count.
    const int medium = device().Count(HapticTypes::MediumImpact);
    EXPECT_GE(medium, 4);
    EXPECT_LE(medium, 5);
    // CardReveal is flagged continuous, so ApplyHaptic starts a running pulse here instead of a
    // single vibration.
    manager->ApplyHaptic(HapticEvent::CardReveal);
    StepSeconds(0.2);
    EXPECT_EQ(device().Count(HapticTypes::MediumImpact), medium) << "a second continuous event replaces the first";
    EXPECT_GE(device().Count(HapticTypes::HeavyImpact), 2);
    manager->StopContinuousHaptic();
    const int heavy = device().Count(HapticTypes::HeavyImpact);
    StepSeconds(0.5);
    EXPECT_EQ(device().Count(HapticTypes::HeavyImpact), heavy);
    EXPECT_FALSE(manager->IsContinuousRunning());
}

}  // namespace
