#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/EventBus.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameManager.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/InertiaRotation.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Mathf;

// The smoothing as written down for the swing, kept apart from the engine's own.
float Wrap(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
float ReferenceSmoothDampAngle(float current, float target, float& velocity, float time, float dt) {
    target = current + Wrap(target - current);
    const float t = std::max(0.0001f, time);
    const float w = 2.0f / t;
    const float x = w * dt;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = current - target;
    const float tmp = (velocity + w * c) * dt;
    velocity = (velocity - w * tmp) * k;
    float result = target + (c + tmp) * k;
    if ((target > current && result > target) || (target < current && result < target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

std::shared_ptr<const IntertiaRotationConfig> MakeConfig(TubeType type, float strength = 1.0f) {
    auto config = std::make_shared<IntertiaRotationConfig>();
    config->TubeType = type;
    config->localTurnStrengthFactor = strength;
    return config;
}

// A rig swung by a racer whose watched transform the test turns by hand, at 60 frames a second.
class InertiaRotationTest : public CourseFixture {
protected:
    static constexpr float kBaseYaw = 10.0f;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        CourseFixture::SetUp();
        SetFrameTime(kFrame);
        BuildStandardCourse();
        racer = AddRacer();
        target = &CreateObject("Target").transform();
        engine::GameObject& rigGo = CreateObject("Rig");
        rig = &rigGo.transform();
        rig->SetLocalEulerAngles(engine::Vector3(5.0f, kBaseYaw, 0.0f));
        inertia = &CreateObject("Inertia").AddComponent<InertiaRotation>();
        inertia->rig = rig;
        inertia->defaultRotationConfig = MakeConfig(TubeType::Normal);
        GameManager::GameStarted = true;
    }

    void Init(bool withFollower = false) {
        inertia->Init(racer.racer, target, withFollower ? racer.follower : nullptr);
    }

    // Turns the target by `degrees` each frame for `frames` frames.
    void Turn(float degrees, int frames) {
        for (int i = 0; i < frames; ++i) {
            target->SetEulerAngles(target->eulerAngles() + engine::Vector3(0.0f, degrees, 0.0f));
            StepFrames(1);
        }
    }

    float RigYaw() const { return Mathf::DeltaAngle(0.0f, rig->localEulerAngles().y); }

    RacerParts racer;
    engine::Transform* target = nullptr;
    engine::Transform* rig = nullptr;
    InertiaRotation* inertia = nullptr;
};

TEST_F(InertiaRotationTest, ASteadyTurnSwingsTheRigByTheSmoothedTurnRate) {
    Init();
    ASSERT_TRUE(inertia->enabled());
    float offset = 0.0f, offsetVelocity = 0.0f, yaw = kBaseYaw, yawVelocity = 0.0f;
    // 0.5 degrees a frame at 60 frames a second: a swing target of 30 degrees.
    for (int i = 0; i < 30; ++i) {
        Turn(0.5f, 1);
        offset = ReferenceSmoothDampAngle(offset, 30.0f, offsetVelocity, 0.1f, kFrame);
        yaw = ReferenceSmoothDampAngle(yaw, offset + kBaseYaw, yawVelocity, 0.15f, kFrame);
        ASSERT_NEAR(inertia->_smoothedTurnOffset, offset, 0.05f) << "frame " << i;
        ASSERT_NEAR(RigYaw(), yaw, 0.05f) << "frame " << i;
    }
    EXPECT_TRUE(inertia->_isTargetCurrentlyTurning);
    Turn(0.5f, 120);
    EXPECT_NEAR(RigYaw(), kBaseYaw + 30.0f, 0.2f);
    // Pitch and roll stay where the rig had them.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, rig->localEulerAngles().x), 5.0f, 1e-3f);

    // A turn inside the dead zone sets no target: the swing settles back at rest.
    Turn(0.005f, 180);
    EXPECT_FALSE(inertia->_isTargetCurrentlyTurning);
    EXPECT_NEAR(RigYaw(), kBaseYaw, 0.1f);
}

TEST_F(InertiaRotationTest, InTheAirTheSwingTargetIsZeroAndTheYawVelocityIsDamped) {
    Init();
    Turn(0.5f, 60);
    racer.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // 100 x dt = 1.67 at 60 frames a second: any yaw velocity is damped to nothing before the
    // yaw's own step, which then starts from rest.
    const float yawBefore = RigYaw();
    const float offsetBefore = inertia->_smoothedTurnOffset;
    inertia->_angularVelocityY = 500.0f;
    Turn(0.5f, 1);
    EXPECT_LT(inertia->_smoothedTurnOffset, offsetBefore);  // towards 0 though still turning
    float yawVelocity = 0.0f;
    EXPECT_NEAR(RigYaw(),
                ReferenceSmoothDampAngle(yawBefore, inertia->_smoothedTurnOffset + kBaseYaw, yawVelocity, 0.15f, kFrame),
                0.05f);
    // Damped every frame, the yaw creeps back: about 2 % of the way a frame.
    Turn(0.5f, 480);
    EXPECT_NEAR(inertia->_smoothedTurnOffset, 0.0f, 0.05f);
    EXPECT_NEAR(RigYaw(), kBaseYaw, 0.05f);
}

TEST_F(InertiaRotationTest, OutsideTheRaceTheSwingFadesButTheRigHoldsUntilTheRaceEnds) {
    Init();
    Turn(0.5f, 120);
    const float swung = RigYaw();
    ASSERT_NEAR(swung, kBaseYaw + 30.0f, 0.5f);
    GameManager::GameStarted = false;
    Turn(0.5f, 120);
    EXPECT_NEAR(inertia->_smoothedTurnOffset, 0.0f, 0.05f);
    EXPECT_FALSE(inertia->_isTargetCurrentlyTurning);
    EXPECT_NEAR(RigYaw(), swung, 1e-3f);
    EventBus::OnGameCompleted->Raise();
    EXPECT_NEAR(RigYaw(), kBaseYaw, 1e-3f);
    EXPECT_EQ(inertia->_angularVelocityY, 0.0f);
}

TEST_F(InertiaRotationTest, ConfigurationsByTubeTypeTheLaterOfTwoWinning) {
    inertia->_configs = {MakeConfig(TubeType::Normal, 2.0f), nullptr, MakeConfig(TubeType::Normal, 3.0f),
                         MakeConfig(TubeType::Closed, 4.0f)};
    // The map is built when the component is created; a new one here picks up the list.
    engine::GameObject& go = CreateObject("Inertia2");
    go.SetActive(false);
    auto& second = go.AddComponent<InertiaRotation>();
    second._configs = inertia->_configs;
    second.rig = rig;
    second.defaultRotationConfig = MakeConfig(TubeType::Normal, 1.0f);
    go.SetActive(true);
    // Without a path follower: the fallback.
    second.Init(racer.racer, target, nullptr);
    EXPECT_FLOAT_EQ(second.LocalTurnStrengthFactor(), 1.0f);
    second.Init(racer.racer, target, racer.follower);
    racer.racer->SetFollowOffset(1.0f);
    EXPECT_FLOAT_EQ(second.LocalTurnStrengthFactor(), 3.0f);
    Piece(0).TubeType = TubeType::Downward;  // no entry: the fallback again
    EXPECT_FLOAT_EQ(second.LocalTurnStrengthFactor(), 1.0f);
    second.defaultRotationConfig.reset();
    EXPECT_FLOAT_EQ(second.LocalTurnStrengthFactor(), 1.0f);  // a fresh default
    EXPECT_TRUE(log().Contains(
        "CameraInertia: Configuration for TubeType Downward not found and defaultRotationConfig is null!"));
}

TEST_F(InertiaRotationTest, InitRefusesMissingPartsWithItsMessages) {
    struct Case {
        bool racer, target, rig, config;
        const char* message;
    };
    const Case cases[] = {
        {false, true, true, true, "CameraInertia: CharController is null in Init! Disabling script."},
        {true, false, true, true, "CameraInertia: Target is null in Init! Disabling script."},
        {true, true, false, true, "CameraInertia: Rig Transform is not assigned in the Inspector! Disabling script."},
        {true, true, true, false,
         "CameraInertia: defaultRotationConfig is not assigned in the Inspector! Disabling script."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto& component = CreateObject("Inertia").AddComponent<InertiaRotation>();
        if (c.rig) component.rig = rig;
        if (c.config) component.defaultRotationConfig = MakeConfig(TubeType::Normal);
        component.Init(c.racer ? racer.racer : nullptr, c.target ? target : nullptr, nullptr);
        EXPECT_FALSE(component.enabled());
        EXPECT_TRUE(log().Contains(c.message));
    }
    EXPECT_TRUE(log().Contains("CameraInertia: PathFollower is null in Init. Will use default config only."));
}

TEST_F(InertiaRotationTest, TheRacerAndTheCameraSetUpTheirSwingWhenTheyStart) {
    // A racer's own: set up by its creation hook with its body and path follower.
    engine::GameObject& root = CreateObject("Racer");
    root.SetActive(false);
    engine::GameObject& bodyGo = CreateObject("Body", &root.transform());
    bodyGo.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
    auto& body = bodyGo.AddComponent<Controller::CharRigidController>();
    auto& own = CreateObject("Swing", &root.transform()).AddComponent<InertiaRotation>();
    own.rig = rig;
    own.defaultRotationConfig = MakeConfig(TubeType::Normal);
    auto& second = root.AddComponent<Controller::PlayerCharController>();
    second.charRigidController = &body;
    second.inertiaRotationRotation = &own;
    root.SetActive(true);
    EXPECT_TRUE(own.enabled());
    EXPECT_EQ(own._charController.get(), &second);
    EXPECT_EQ(own._target.get(), &bodyGo.transform());

    // The camera's: in its first frame, with the player's racer.
    AddPlayerGlue(racer);
    engine::GameObject& rigGo = CreateObject("CameraRig");
    rigGo.SetActive(false);
    auto& camera = rigGo.AddComponent<CameraController>();
    camera.inertiaRotationRotation = inertia;
    rigGo.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(inertia->_charController.get(), racer.racer);
    EXPECT_EQ(inertia->_target.get(), &racer.body->transform());
    EXPECT_EQ(inertia->_pathFollower.get(), racer.follower);
}

}  // namespace
}  // namespace racers_testing
