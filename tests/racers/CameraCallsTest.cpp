/*
 * Checks what racers ask of the camera: becoming its target, shaking it on a boost and moving it
 * on a revive. The controller sits on a rig with the camera as its child; a shake changes the
 * camera's local position, while a revive moves the whole rig. The tests trigger these effects
 * through racer calls and then step time past the delays and tweens to see where rig and camera
 * end up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "platform/render/Camera.h"
#include "racers/BotCharController.h"
#include "racers/camera/CameraController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;

class CameraCallsTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        engine::GameObject& rigGo = CreateObject("CameraRig");
        rig = &rigGo.transform();
        controller = &rigGo.AddComponent<CameraController>();
        // A child of the rig, so that a shake can move the camera without disturbing the rig's
        // place on the course.
        engine::GameObject& cameraGo = CreateObject("GameCamera", rig);
        controller->camera = &cameraGo.AddComponent<engine::render::Camera>();
        gameCamera = &cameraGo.transform();
        player = AddRacer();
        bot = AddRacer<Controller::BotCharController>();
    }

    engine::Transform* rig = nullptr;
    engine::Transform* gameCamera = nullptr;
    CameraController* controller = nullptr;
    RacerParts player;
    RacerParts bot;
};

TEST_F(CameraCallsTest, TheTargetRacerSetsTheCameraFieldsAndItsFollowingFlag) {
    player.racer->SetCameraTarget();
    EXPECT_EQ(controller->characterController.get(), player.racer);
    EXPECT_EQ(controller->playerSplineFollowerGo.get(), &player.follower->transform());
    EXPECT_TRUE(controller->IsCharacterCameraTarget(player.racer));
    EXPECT_FALSE(controller->IsCharacterCameraTarget(bot.racer));

    // Only the followed racer's follower switches following on when it takes a tube.
    bot.racer->SetFollowOffset(1.0f);
    // The bot starts first: the controller has a single following flag, and once the player has
    // set it a wrong set by the bot would go unnoticed.
    bot.racer->StartCharacter();
    EXPECT_FALSE(controller->isCameraFollowing);
    player.racer->SetFollowOffset(1.0f);
    player.racer->StartCharacter();
    EXPECT_TRUE(controller->isCameraFollowing);
}

TEST_F(CameraCallsTest, PlayerBoostShakesTheCameraOnlyWhenTheSwitchIsOn) {
    const Vector3 start(1.0f, 3.0f, -5.0f);
    // Differs from the start position in x and z, so a camera that was never touched can be told
    // from one that shook and was brought back.
    controller->cameraLocalPositionTarget = Vector3(0.0f, 3.0f, -5.5f);
    struct Case {
        bool shakeSwitch;
        bool byPlayer;
        float duration;
        bool shakes;
    };
    for (const Case c : {Case{false, true, 0.5f, false}, Case{true, false, 0.5f, false},
                         // A booster piece's open-ended boost does not start an endless shake.
                         Case{true, true, std::numeric_limits<float>::max(), false}, Case{true, true, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "switch " << c.shakeSwitch << " player " << c.byPlayer << " duration "
                                        << c.duration);
        FeatureManager::Configuration().NewVFX.Config().CameraShake = c.shakeSwitch;
        // Set again for each case, since a camera that shook comes to rest at the target position
        // and not where it began.
        gameCamera->SetLocalPosition(start);
        (c.byPlayer ? player : bot).racer->Boost(nullptr, c.duration, false, false);
        // Still inside the 0.5 s boost, so a shake would be running now.
        StepSeconds(0.2);
        EXPECT_EQ(controller->cameraIsShaking, c.shakes);
        EXPECT_EQ(gameCamera->localPosition() != start, c.shakes);
        // 1.2 s in all, against 0.5 s of shaking and 0.25 s of return.
        StepSeconds(1.0);  // past the shake and the 0.25 s return
        EXPECT_FALSE(controller->cameraIsShaking);
        // After a shake the camera returns to the controller's target position, not to the
        // position it had before.
        const Vector3 expected = c.shakes ? controller->cameraLocalPositionTarget : start;
        EXPECT_NEAR(engine::Vec::Distance(gameCamera->localPosition(), expected), 0.0f, 1e-4f);
        (c.byPlayer ? player : bot).racer->ForceStopBoosting();
    }
}

TEST_F(CameraCallsTest, NewReviveStartsTheCameraReviveTweenOntoTheCoursePoint) {
    auto& remote = CreateObject("RemoteConfigsManager").AddComponent<RemoteConfigs::RemoteConfigsManager>();
    remote.ReviveRemoveConfig = std::make_shared<Revive::ReviveRemoveConfig>();
    // Three separate times: the racer follows again after 0.3 s, while the camera waits 0.2 s and
    // then moves for 0.5 s. The racer is therefore on its way before the camera arrives.
    remote.ReviveRemoveConfig->FollowingDelay = 0.3f;
    remote.ReviveRemoveConfig->DeathCameraDelay = 0.2f;
    remote.ReviveRemoveConfig->CameraMovementDuration = 0.5f;
    player.racer->SetCameraTarget();
    controller->camEnabled = false;  // the follow step would place the rig as well
    const Vector3 away(50.0f, 10.0f, 50.0f);
    // Far from the course, so that any move of the rig is plain to see.
    rig->SetPosition(away);

    // A revive without the delay does not move the camera.
    player.racer->ReviveCharacter(5.0f, false);
    StepSeconds(1.0);
    EXPECT_EQ(rig->position(), away);

    // Set by hand as the state before the revive; the end of the tween has to clear it.
    controller->isReviveCamera = true;
    player.racer->ReviveCharacter(30.0f, true);  // on the turn: the course point has a yaw
    // Read right after the call, because the follower leaves this point once following resumes.
    const Vector3 coursePoint = player.follower->transform().position();
    const float yaw = player.follower->transform().localEulerAngles().y;
    StepSeconds(0.15);
    EXPECT_EQ(rig->position(), away);  // still in the death delay
    EXPECT_TRUE(controller->isReviveCamera);
    // 0.85 s since the revive, past the 0.2 + 0.5 = 0.7 s the camera needs.
    StepSeconds(0.7);
    // The pose was taken at the call, although the racer follows again by now.
    EXPECT_NEAR(engine::Vec::Distance(rig->position(), coursePoint), 0.0f, 1e-3f);
    // Compared around the circle, since 359.99 and 0 degrees are nearly the same yaw.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(rig->eulerAngles().y, yaw), 0.0f, 0.05f);
    EXPECT_FALSE(controller->isReviveCamera);
    // The follower has moved on, so a tween that read its position late would have ended somewhere
    // else.
    EXPECT_NE(player.follower->transform().position(), coursePoint);
}

}  // namespace
}  // namespace racers_testing
