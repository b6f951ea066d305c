/*
 * Checks how the stored glide level and the player's speed drive the camera's field of view and
 * the speed lines, and where the upgrade bursts play. The formula tests call NextFieldOfView
 * directly with a chosen frame length, so they need no race. The race tests build a camera rig and
 * an effect, run the game through its start, countdown and first second, then read the camera and
 * the particle system. A glide level other than the default is stored before the effect
 * initialises or the race begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/ShowcaseCharacter.h"
#include "collection/ShopItemsPreviewManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "racers/camera/CameraController.h"
#include "tests/race/RaceFixture.h"
#include "tests/upgrades/UpgradesFixture.h"
#include "upgrades/UpgradeEffectControl.h"
#include "upgrades/UpgradePolish.h"
#include "upgrades/UpgradePolishEvent.h"

namespace {

using upgrades_testing::UpgradesTest;

// One row of the formula table. The name becomes the test's suffix, so it must be unique and hold
// nothing GoogleTest rejects in a test name, such as spaces.
struct FovCase {
    const char* name;
    int glideLevel;
    float speed;
    float expected;
};

class FieldOfViewFormulaTest : public UpgradesTest, public ::testing::WithParamInterface<FovCase> {};

// A frame long enough to reach the target at once, from 70 degrees.
TEST_P(FieldOfViewFormulaTest, TheGlideLevelSetsTheTopOfTheRange) {
    const FovCase& c = GetParam();
    KeyValueStore::SetInt("Glide", c.glideLevel);
    auto& effect = CreateObject("UpgradeEffectControl").AddComponent<UpgradeEffectControl>();
    effect.Initialize();
    EXPECT_FLOAT_EQ(effect.NextFieldOfView(70.0f, c.speed, 1.0f), c.expected);
}

// The rows fit 70 + 6 * (speed - 25) / 25 at level one, with the 6 growing by 1.5 a level and the
// result held between 70 and 100. Speed 37.5 adds half of 6 for 73, speed 75 adds twice 6 for 82,
// and level 17 has 6 + 24 = 30 to add, which lands on 100.
INSTANTIATE_TEST_SUITE_P(
    Defaults, FieldOfViewFormulaTest,
    ::testing::Values(FovCase{"LevelOneAtTheTopSpeed", 1, 50.0f, 76.0f}, FovCase{"LevelOneHalfway", 1, 37.5f, 73.0f},
                      FovCase{"BelowTheLeastSpeedStaysAtTheMinimum", 1, 10.0f, 70.0f},
                      FovCase{"EachLevelAddsOneAndAHalf", 2, 50.0f, 77.5f}, FovCase{"LevelFive", 5, 50.0f, 82.0f},
                      FovCase{"LevelSeventeenReachesTheLimit", 17, 50.0f, 100.0f},
                      FovCase{"AboveTheTopSpeedWidensPastTheLevelsTop", 1, 75.0f, 82.0f},
                      FovCase{"NeverPastTheLimit", 3, 200.0f, 100.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradesTest, TheFieldOfViewBlendsAtItsRate) {
    auto& effect = CreateObject("UpgradeEffectControl").AddComponent<UpgradeEffectControl>();
    // A rate of 2 over a 0.25 frame covers half the distance: from 70 towards 76 that is 73. At
    // speed 10 the unclamped target is 66.4, and the middle of 90 and 66.4 is 78.2.
    effect._fovSpeed = 2.0f;
    effect.Initialize();
    EXPECT_FLOAT_EQ(effect.NextFieldOfView(70.0f, 50.0f, 0.25f), 73.0f);
    // Below the least speed the target lies under the minimum: half-way there is 78.2.
    EXPECT_FLOAT_EQ(effect.NextFieldOfView(90.0f, 10.0f, 0.25f), 78.2f);
}

class UpgradeEffectsRaceTest : public race_testing::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        engine::GameObject& rig = CreateObject("CameraController");
        // The rig stays inactive until its camera is assigned, so activation finds the controller
        // fully wired.
        rig.SetActive(false);
        auto& cameras = rig.AddComponent<CameraController>();
        camera = &CreateObject("GameCamera", &rig.transform()).AddComponent<engine::render::Camera>();
        camera->SetFieldOfView(70.0f);
        cameras.camera = camera;
        rig.SetActive(true);
        RegisterTemplate("SpeedLines", [](engine::GameObject& root) { root.AddComponent<engine::render::ParticleSystem>(); });
        effect = &CreateObject("UpgradeEffectControl").AddComponent<UpgradeEffectControl>();
        // The template has to be registered before this lookup.
        effect->speedFXPrefab = world().templates().Find("SpeedLines");
        effect->_fovSpeed = 50.0f;
        // The player races at the top of the effect's speed range.
        playerParts.racer->followSpeed = 50.0f;
    }

    // Play, the countdown and "GO!", then a second of the race.
    void RaceASecond() {
        // The order matters: the game opens and starts, a frame passes, and the countdown is
        // raised before the race goes.
        OpenGame();
        game->GameStartBtn();
        StepFrames(1);
        EventBus::OnCountDownStart->Raise();
        Go();
        StepSeconds(1.0);
    }

    engine::render::Camera* camera = nullptr;
    UpgradeEffectControl* effect = nullptr;
};

TEST_F(UpgradeEffectsRaceTest, AtGlideLevelOneTheViewWidensWithoutSpeedLines) {
    RaceASecond();
    ASSERT_TRUE(effect->_speedFx);
    EXPECT_EQ(effect->_speedFx->transform().parent(), &camera->transform());
    EXPECT_GT(effect->_playerSpeed, 50.0f);
    // Level one widens the view but leaves the emission rate at zero, although the particle system
    // itself exists under the camera.
    EXPECT_EQ(effect->_speedFx->emission().rateOverTime.constant(), 0.0f);
    EXPECT_GT(camera->fieldOfView(), 75.0f);
    EXPECT_LE(camera->fieldOfView(), 100.0f);

    // The pool stops the lines; once the race stops the loop reads no more speed.
    EventBus::OnEnterPool->Raise();
    EXPECT_FALSE(effect->_speedFx->isPlaying());
    GameManager::GameStarted = false;
    // With the follow speed at zero, a loop that still sampled would pull _playerSpeed down; the
    // old value shows that it has stopped.
    playerParts.racer->followSpeed = 0.0f;
    StepFrames(2);
    EXPECT_GT(effect->_playerSpeed, 50.0f);
}

TEST_F(UpgradeEffectsRaceTest, HigherGlideLevelsStreamSpeedLinesInEveryRace) {
    // Level five tops out at 82 for speed 50, against 76 at level one, hence the bound of 80
    // below.
    engine::storage::KeyValueStore::SetInt("Glide", 5);
    RaceASecond();
    ASSERT_TRUE(effect->_speedFx);
    EXPECT_GT(effect->_speedFx->emission().rateOverTime.constant(), 0.0f);
    EXPECT_GT(camera->fieldOfView(), 80.0f);
    // The next race's countdown plays the lines the pool stopped.
    EventBus::OnEnterPool->Raise();
    EventBus::OnCountDownStart->Raise();
    EXPECT_TRUE(effect->_speedFx->isPlaying());
    EXPECT_EQ(effect->_speedFx->emission().rateOverTime.constant(), 0.0f);
}

TEST_F(UpgradesTest, TheUpgradeBurstPlaysAboveTheCharacterOfTheStageInUse) {
    auto& polish = CreateObject("UpgradePolish").AddComponent<UpgradePolish>();
    for (auto* slot : {&polish.damageEffect, &polish.glideEffect, &polish.passiveIncomeEffect}) {
        *slot = &CreateObject("Burst").AddComponent<engine::render::ParticleSystem>();
        (*slot)->Stop();
    }
    auto& showcase = CreateObject("Showcase").AddComponent<ShowcaseCharacter>();
    auto& preview = CreateObject("Preview").AddComponent<ShopItemsPreviewManager>();
    engine::GameObject& shown = CreateObject("Shown", &showcase.transform());
    shown.transform().SetPosition({5.0f, 0.1f, -3.7f});
    showcase.currentCharacter = &shown;

    configuration->SkinShop.Config().IsEnabled = false;
    UpgradePolishEvent::OnGlideUpgrade->Raise();
    EXPECT_TRUE(polish.glideEffect->isPlaying());
    const engine::Vector3 above = polish.glideEffect->transform().position();
    // The character stands at height 0.1 and the burst plays two units above it, at 2.1, with the
    // same x.
    EXPECT_FLOAT_EQ(above.y, 2.1f);
    EXPECT_FLOAT_EQ(above.x, 5.0f);

    // The skin shop's stage shows nothing: the burst plays at the origin, the others stop.
    configuration->SkinShop.Config().IsEnabled = true;
    configuration->SkinShop.Config().FirstTimeAppearance = 0;
    UpgradePolishEvent::OnDamageUpgrade->Raise();
    EXPECT_TRUE(polish.damageEffect->isPlaying());
    EXPECT_FALSE(polish.glideEffect->isPlaying());
    EXPECT_EQ(polish.damageEffect->transform().position(), engine::Vector3(0.0f));
    (void)preview;
}

}  // namespace
