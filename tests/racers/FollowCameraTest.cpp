#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "race/GameManager.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/InertiaRotation.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Mathf;
using engine::Vector3;

// The follow camera with its designer poses (data/racers/CameraController.json) following the
// player's racer.
class FollowCameraTest : public CourseFixture {
protected:
    void AddCamera() {
        engine::GameObject& rigGo = CreateObject("CameraRig");
        rigGo.SetActive(false);
        rig = &rigGo.transform();
        controller = &rigGo.AddComponent<CameraController>();
        engine::GameObject& cameraGo = CreateObject("GameCamera", rig);
        controller->camera = &cameraGo.AddComponent<engine::render::Camera>();
        cam = &cameraGo.transform();
        controller->Apply(CameraControllerSettings::Load());
        rigGo.SetActive(true);
    }

    // Placed, then play pressed (the start view), then "GO!" unless `go` is false.
    void StartPlayer(float offset = 1.0f, bool go = true) {
        player = AddRacer();
        AddPlayerGlue(player);  // the body takes tube contacts only with the player glue present
        AddCamera();
        controller->InitCamera();
        player.racer->SetCameraTarget();
        player.racer->SetFollowOffset(offset);
        player.racer->StartCharacter();
        controller->StartCamera();
        if (!go) return;
        controller->SwitchToPlayCamera();
        GameManager::GameStarted = true;
    }

    const CameraTubeTransform& Pose(TubeType type) const { return controller->GetCameraTubeTransform(type); }
    engine::Transform& CoursePoint() { return player.follower->transform(); }
    static float Pitch(const engine::Transform& t) { return Mathf::DeltaAngle(0.0f, t.localEulerAngles().x); }

    engine::Transform* rig = nullptr;
    engine::Transform* cam = nullptr;
    CameraController* controller = nullptr;
    RacerParts player;
};

TEST_F(FollowCameraTest, OnTheTubeTheCameraEasesToTheTubePoseAndSlidesWithTheSteering) {
    BuildStandardCourse();
    StartPlayer();
    ASSERT_TRUE(controller->isCameraFollowing);
    struct Case {
        float steering;
        float lateral;
    };
    // Limit 35 and divider 30: at or below the limit the camera stays centred.
    for (const Case c : {Case{0.0f, 0.0f}, Case{30.0f, 0.0f}, Case{35.0f, 0.0f}, Case{60.0f, 2.0f}, Case{-45.0f, -1.5f}}) {
        SCOPED_TRACE(c.steering);
        player.racer->SetCurrentRotation(c.steering);
        StepSeconds(1.5);
        const CameraTubeTransform& pose = Pose(TubeType::Normal);
        EXPECT_NEAR(cam->localPosition().x, c.lateral, 0.02f);
        EXPECT_NEAR(cam->localPosition().y, pose.position.y, 0.02f);
        EXPECT_NEAR(cam->localPosition().z, pose.position.z, 0.02f);
        EXPECT_NEAR(Pitch(*cam), pose.rotation.x, 0.1f);
        // The rig rides on the course point (placed before the follower's own step), turned only in yaw.
        EXPECT_NEAR(engine::Vec::Distance(rig->position(), CoursePoint().position()), 0.0f, 0.21f);
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, rig->localEulerAngles().x), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, rig->localEulerAngles().z), 0.0f, 1e-3f);
    }
}

TEST_F(FollowCameraTest, InAClosedTubeTheRigRisesByTheBodysDropAtMostFourAndAHalf) {
    AddPiece({Vector3(0.0f), Vector3(0.0f, 0.0f, kPieceLength)}, engine::spline::Direction::Forward, TubeType::Closed);
    AddStraight(Vector3(0.0f, 0.0f, kPieceLength), engine::Vec::forward);
    GameManager::GameStarted = true;
    StartPlayer(2.0f);
    StepSeconds(0.5);
    ASSERT_EQ(player.racer->GetCurrentTubeType(), TubeType::Closed);
    StepSeconds(1.0);
    const float drop = std::fabs(CoursePoint().position().y - player.container->position().y);
    EXPECT_GT(drop, 0.5f);
    EXPECT_NEAR(rig->position().y - CoursePoint().position().y, std::min(drop, 4.5f), 0.05f);
    EXPECT_NEAR(cam->localPosition().y, Pose(TubeType::Closed).position.y, 0.05f);
    EXPECT_NEAR(Pitch(*cam), Pose(TubeType::Closed).rotation.x, 0.2f);
    // Out of the closed piece the offset eases back to 0.
    ASSERT_TRUE(StepUntil([&] { return player.racer->GetCurrentTubeType() == TubeType::Normal; }, 200));
    StepSeconds(1.0);
    EXPECT_NEAR(rig->position().y, CoursePoint().position().y, 0.02f);
}

// The jump off the cut piece's end starts the air view and the landing on the lower piece hands
// back to the follow step (the camera record is off, so its landing snaps the default pose
// first); the launch of a finish jump, which is not a gameplay jump, leaves the rig alone.
class FollowCameraJumpTest : public FollowCameraTest {
protected:
    void Jump(bool gameplay) {
        BuildJumpCourse();
        StartPlayer(kPieceLength - 5.0f);
        StepSeconds(0.1);
        Vector3 before = rig->position();
        if (gameplay) {
            ASSERT_TRUE(StepUntil([&] {
                before = rig->position();
                return player.racer->CharacterStatus() != CharacterStatus::OnTube;
            }, 120));
        } else {
            player.racer->FinishJump();
            before = rig->position();
            StepFixed(1);
        }
        ASSERT_NE(player.racer->CharacterStatus(), CharacterStatus::OnTube);
        EXPECT_EQ(controller->airFlowAnimated, gameplay);
        StepSeconds(0.3);
        if (!gameplay) {
            EXPECT_EQ(rig->position(), before) << "after other jumps the rig waits for the landing";
            return;
        }
        EXPECT_GT(engine::Vec::Distance(rig->position(), before), 0.1f);
        ASSERT_TRUE(StepUntil([&] { return player.racer->CharacterStatus() == CharacterStatus::OnTube; }, 1000));
        StepFixed(2);
        EXPECT_TRUE(controller->camEnabled);
        EXPECT_FALSE(controller->airFlowAnimated);
        StepSeconds(1.5);
        EXPECT_NEAR(engine::Vec::Distance(rig->position(), CoursePoint().position()), 0.0f, 0.21f);
        EXPECT_NEAR(cam->localPosition().y, Pose(TubeType::Normal).position.y, 0.05f);
    }
};

TEST_F(FollowCameraJumpTest, AFinishJumpLaunchLeavesTheRigWhereItWas) { Jump(false); }

TEST_F(FollowCameraJumpTest, AGameplayJumpIsFollowedInTheAirAndHandedBackAtTheLanding) { Jump(true); }

TEST_F(FollowCameraTest, TheAirViewReachesItsPoseAboveTheBody) {
    BuildStandardCourse();
    StartPlayer(5.0f);
    StepSeconds(0.5);
    // A long flight held by hand: the body stays where the test puts it.
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    player.follower->StopFollow();
    controller->StartCameraAirFollow();
    EXPECT_TRUE(controller->airFlowAnimated);
    StepSeconds(2.6);  // the 2.5 s transition without the record
    EXPECT_FALSE(controller->airFlowAnimated);
    EXPECT_NEAR(engine::Vec::Distance(rig->position(), player.container->position() + Vector3(0.0f, 1.4f, 0.0f)), 0.0f,
                1e-3f);
    EXPECT_EQ(cam->localPosition(), Vector3(0.0f, controller->airPosition.y, controller->airPosition.z));
    EXPECT_NEAR(Pitch(*cam), controller->airRotation.x, 0.1f);
    // The race stopping mid-transition ends it at the next step.
    controller->StartCameraAirFollow();
    StepFixed(2);
    GameManager::GameStarted = false;
    StepFixed(2);
    EXPECT_FALSE(controller->airFlowAnimated);
}

TEST_F(FollowCameraTest, StartFinishAndReviveViews) {
    BuildStandardCourse();
    StartPlayer(10.0f, false);
    // Start view: the rig on the course point in yaw, the camera on the level start pose.
    EXPECT_EQ(rig->position(), CoursePoint().position());
    EXPECT_NEAR(cam->localPosition().y, 3.0f, 1e-4f);
    EXPECT_NEAR(cam->localPosition().z, -5.5f, 1e-4f);
    EXPECT_NEAR(Pitch(*cam), 27.0f, 1e-3f);
    EXPECT_FALSE(controller->isCameraFollowing);

    controller->SwitchToPlayCamera();
    GameManager::GameStarted = true;
    StepSeconds(1.0);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    controller->FinishJump();
    const float yaw = rig->localEulerAngles().y;
    StepSeconds(1.0);
    const float turned = Mathf::DeltaAngle(rig->localEulerAngles().y, yaw);
    EXPECT_GE(turned, 20.0f - 0.5f);
    EXPECT_LE(turned, 29.0f + 0.5f);
    StepSeconds(2.5);  // phase 2: on the body, turning at half the speed
    EXPECT_NEAR(engine::Vec::Distance(rig->position(), player.container->position()), 0.0f, 1e-3f);
    const float phase2 = rig->localEulerAngles().y;
    StepSeconds(1.0);
    EXPECT_NEAR(Mathf::DeltaAngle(rig->localEulerAngles().y, phase2), turned / 2.0f, 0.6f);

    // Only the next race's start view stops it; the player's revive restores the play view.
    controller->InitCamera();
    EXPECT_EQ(rig->position(), controller->startCameraControllerPosition);
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    controller->CharacterLanded();
    EXPECT_FALSE(controller->camEnabled);
    controller->ReviveCamera();
    controller->SetPlayView();
    EXPECT_TRUE(controller->camEnabled);
    EXPECT_EQ(cam->localPosition(), controller->DefaultCameraTubeTransform().position);
}

TEST_F(FollowCameraTest, MenuSlidesStartBesideTheCameraAndEndInTheMiddleOrOut) {
    AddCamera();
    enum class Slide { InLeft, InRight, OutRight, OutLeft };
    struct Case {
        Slide slide;
        float start;
        float first;
        float end;
    };
    for (const Case c : {Case{Slide::InLeft, 2.0f, 7.0f, 0.0f}, Case{Slide::InRight, 2.0f, -3.0f, 0.0f},
                         Case{Slide::OutRight, 0.0f, 0.0f, 5.0f}, Case{Slide::OutLeft, 0.0f, 0.0f, -5.0f}}) {
        cam->SetLocalPosition(Vector3(c.start, 3.0f, -5.5f));
        switch (c.slide) {
            case Slide::InLeft: controller->SlideInLeft(); break;
            case Slide::InRight: controller->SlideInRight(); break;
            case Slide::OutRight: controller->SlideOutRight(); break;
            case Slide::OutLeft: controller->SlideOutLeft(); break;
        }
        EXPECT_EQ(cam->localPosition().x, c.first);
        StepSeconds(0.5);
        EXPECT_NEAR(cam->localPosition().x, c.end, 1e-4f);
        EXPECT_EQ(cam->localPosition().y, 3.0f);
    }
}

// A camera made before any racer (the game's is, by the first lookup of a start-up manager) has
// no racer for its inertia pivot at its start; the pivot swings with the first target instead.
TEST_F(FollowCameraTest, ACameraMadeBeforeTheRacersSwingsItsPivotWithItsFirstTarget) {
    BuildStandardCourse();
    engine::GameObject& rigGo = CreateObject("CameraRig");
    rigGo.SetActive(false);
    controller = &rigGo.AddComponent<CameraController>();
    engine::GameObject& pivot = CreateObject("Pivot", &rigGo.transform());
    auto& inertia = pivot.AddComponent<InertiaRotation>();
    inertia.rig = &pivot.transform();
    inertia.Apply(InertiaRotationSettings::Load());
    controller->inertiaRotationRotation = &inertia;
    controller->camera = &CreateObject("GameCamera", &pivot.transform()).AddComponent<engine::render::Camera>();
    rigGo.SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "CameraInertia"));
    EXPECT_EQ(inertia._charController.get(), nullptr);

    player = AddRacer();
    AddPlayerGlue(player);
    player.racer->SetCameraTarget();
    EXPECT_EQ(inertia._charController.get(), player.racer);
    EXPECT_EQ(inertia._target.get(), player.container);
    EXPECT_TRUE(inertia.enabled());
    // The same target again leaves the swing as it is.
    inertia._smoothedTurnOffset = 3.0f;
    player.racer->SetCameraTarget();
    EXPECT_EQ(inertia._smoothedTurnOffset, 3.0f);
}

}  // namespace
}  // namespace racers_testing
