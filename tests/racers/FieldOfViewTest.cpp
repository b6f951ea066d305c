/*
 * Covers the follow camera's field of view: the resting value taken from the screen proportions,
 * the switching of the aspect component by CameraController, and the timed zooms and returns of
 * AnimatedFOVManager. All of them write to one camera, so a zoom turns the aspect component off
 * through IsFOVAdjustmentEnabled, and a completed return or a Kill turns it on again. A typical
 * test adds the camera, then the manager with its own entries, calls Rest for a baseline of 70,
 * triggers a zoom and steps the clock. The last tests trigger zooms through real racers on a
 * course instead of direct calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/camera/AnimatedFOVManager.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/CameraFOVAdjustment.h"
#include "racers/camera/InertiaRotation.h"
#include "racers/camera/SlidingEffectsConfig.h"
#include "screens/MainMenuScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::tween::Ease;

// Builds one zoom entry. With stopAfter at 0 the zoom holds its value until something stops it; a
// positive value starts the return that many seconds after the zoom began.
AnimatedFOVvalues Zoom(AnimatedFOVType type, float fov, float duration = 0.5f, float stopAfter = 0.0f,
                       bool enabled = true) {
    AnimatedFOVvalues values;
    values.AnimatedFOVType = type;
    values.FOVValue = fov;
    values.EaseDuration = duration;
    values.StopAfterXSeconds = stopAfter;
    values.IsEnabled = enabled;
    return values;
}

// The follow camera on a 9:16 screen with its aspect component, and the animating manager.
class FieldOfViewTest : public CourseFixture {
protected:
    // Wide tube off and a 9:16 screen give the resting value of 70 the tests count on. Both must
    // be set before AddCamera, because the aspect component computes its target once.
    void SetUp() override {
        CourseFixture::SetUp();
        FeatureManager::Configuration().WideTube.Config().IsEnabled = false;
        SetScreen(1080, 1920);
    }

    void SetScreen(int width, int height) {
        world().Service<engine::input::InputSystem>().SetScreenSize(width, height);
    }

    // The rig is built inactive so that the controller has its camera by the time it wakes. Waking
    // creates the aspect component, so adjustment can only be read after SetActive(true).
    void AddCamera() {
        engine::GameObject& rigGo = CreateObject("CameraRig");
        rigGo.SetActive(false);
        controller = &rigGo.AddComponent<CameraController>();
        engine::GameObject& cameraGo = CreateObject("GameCamera", &rigGo.transform());
        cam = &cameraGo.AddComponent<engine::render::Camera>();
        controller->camera = cam;
        rigGo.SetActive(true);
        adjustment = controller->cameraFOVAdjustment.get();
    }

    // The order of the entries matters: the first enabled one of a type is the one used.
    void AddManager(std::vector<AnimatedFOVvalues> zooms) {
        engine::GameObject& go = CreateObject("FovManger");
        manager = &go.AddComponent<AnimatedFOVManager>();
        manager->Config.animatedFOVvalues = std::move(zooms);
    }

    // The resting state of a race: no zoom, the aspect component on and writing.
    void Rest() {
        // Kill goes first so that no running tween writes over the reset; the frame then lets the
        // aspect component write its value.
        if (manager) manager->Kill();
        controller->ResetFoV();
        StepFrames(1);
    }

    CameraController* controller = nullptr;
    engine::render::Camera* cam = nullptr;
    // Null until AddCamera, and still null after it when the ProperCameraFOV feature is off.
    CameraFOVAdjustment* adjustment = nullptr;
    AnimatedFOVManager* manager = nullptr;
};

TEST_F(FieldOfViewTest, TheDesignerZoomsLoadWithTheirEases) {
    const AnimatedFOVConfig config = AnimatedFOVConfig::Load();
    EXPECT_EQ(log().ErrorCount(), 0u);
    for (const AnimatedFOVType type : {AnimatedFOVType::Jump, AnimatedFOVType::Obstacles, AnimatedFOVType::Speed_Boost,
                                       AnimatedFOVType::FinalJump, AnimatedFOVType::RaceStart}) {
        const AnimatedFOVvalues* values = config.GetAnimatedFOVvalues(type);
        // ASSERT, not EXPECT, because the next line dereferences the entry.
        ASSERT_NE(values, nullptr) << static_cast<int>(type);
        EXPECT_GT(values->EaseDuration, 0.0f);
    }
    EXPECT_EQ(config.GetAnimatedFOVvalues(AnimatedFOVType::RaceStart)->EaseMode, Ease::InOutSine);
    EXPECT_EQ(config.StopEaseMode(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(config.StopEaseDuration(), 0.5f);
    // The other designer files of the camera and its effects read cleanly too.
    EXPECT_FALSE(InertiaRotationSettings::Load().configs.empty());
    EXPECT_GT(SlidingEffectsConfig::Load().MaxFov, 0.0f);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(FieldOfViewTest, TheRestingFieldOfViewFollowsTheScreenProportions) {
    struct Case {
        int width, height;
        bool wideTube;
        float fov;
    };
    // Width over height decides: 1080/1920 is 0.5625, 1536/2048 is 0.75, and 1080/2340 is about
    // 0.46. 1200/2000 is 0.6, only 0.0375 from the reference, so it keeps 70. The wide tube
    // multiplies the result by 1.1, as in 75 to 82.5.
    const Case cases[] = {
        {1080, 1920, false, 70.0f},  // 9:16, the reference
        {1536, 2048, false, 60.0f},  // 3:4 tablet, wider
        {1080, 2340, false, 75.0f},  // 9:19.5 phone, narrower
        {1200, 2000, false, 70.0f},  // 0.6: within 0.05 of the reference
        {1080, 1920, true, 77.0f},   {1536, 2048, true, 66.0f}, {1080, 2340, true, 82.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " wide " << c.wideTube);
        // The feature and the screen size are set before the component is added, since its target
        // is already fixed when it is read right after AddComponent.
        FeatureManager::Configuration().WideTube.Config().IsEnabled = c.wideTube;
        SetScreen(c.width, c.height);
        engine::GameObject& go = CreateObject("Camera");
        auto& camera = go.AddComponent<engine::render::Camera>();
        auto& aspect = go.AddComponent<CameraFOVAdjustment>();
        EXPECT_NEAR(aspect.TargetFOV(), c.fov, 1e-4f);
        StepFrames(1);
        EXPECT_NEAR(camera.fieldOfView(), c.fov, 1e-4f);
        // Computed once: a later screen change does not move it.
        SetScreen(2000, 1000);
        StepFrames(1);
        EXPECT_NEAR(camera.fieldOfView(), c.fov, 1e-4f);
        // Removes this case's camera so that it does not live on into the next one.
        engine::Object::Destroy(go);
    }
}

TEST_F(FieldOfViewTest, TheCameraControllerSwitchesItsAspectComponentWithSetAndReset) {
    AddCamera();
    ASSERT_NE(adjustment, nullptr);
    EXPECT_FALSE(adjustment->enabled());
    // An arbitrary value that an active aspect component would replace with 70 in the next frame.
    cam->SetFieldOfView(50.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50.0f);  // added switched off

    controller->ResetFoV();
    StepFrames(1);
    EXPECT_TRUE(adjustment->enabled());
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70.0f);

    // SetFoV has to switch the aspect component off as well, or it would write 70 back over the
    // 65.
    controller->SetFoV(65.0f);
    StepFrames(1);
    EXPECT_FALSE(adjustment->enabled());
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 65.0f);

    // With the sliding feature the camera's own field of view is the resting one.
    FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled = true;
    controller->ResetFoV();
    StepFrames(1);
    EXPECT_FALSE(adjustment->enabled());
    EXPECT_FLOAT_EQ(cam->fieldOfView(), controller->defaultFoV);
}

TEST_F(FieldOfViewTest, WithoutTheProperFovFeatureThereIsNoAspectComponent) {
    FeatureManager::Configuration().ProperCameraFOV.Config().IsEnabled = false;
    // The feature is switched off before this call because the controller decides whether to add
    // the component while it wakes.
    AddCamera();
    EXPECT_EQ(adjustment, nullptr);
    EXPECT_EQ(cam->gameObject().GetComponent<CameraFOVAdjustment>(), nullptr);
}

TEST_F(FieldOfViewTest, EachEventZoomsToItsEntryAndTheReturnEasesBackInHalfASecond) {
    AddCamera();
    // Obstacles has a disabled entry for 90 ahead of an enabled one for 64, and FinalJump has
    // none, so its case expects the resting 70.
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f), Zoom(AnimatedFOVType::Obstacles, 90.0f, 0.5f, 0.0f, false),
                Zoom(AnimatedFOVType::Obstacles, 64.0f), Zoom(AnimatedFOVType::RaceStart, 62.0f, 1.0f)});
    struct Case {
        AnimatedFOVType type;
        float target;
    };
    // A disabled entry is passed over for a later one of its type; a type without one does nothing.
    for (const Case c : {Case{AnimatedFOVType::Jump, 80.0f}, Case{AnimatedFOVType::Obstacles, 64.0f},
                         Case{AnimatedFOVType::RaceStart, 62.0f}, Case{AnimatedFOVType::FinalJump, 70.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Rest();
        ASSERT_FLOAT_EQ(cam->fieldOfView(), 70.0f);
        FovManger::Instance()->DoAnimatedFOV(c.type);
        // Outlasts the longest zoom here, the one second of RaceStart.
        StepSeconds(1.1);
        EXPECT_NEAR(cam->fieldOfView(), c.target, 1e-3f);
        // Only FinalJump leaves the flag on: without an entry no zoom starts, so the aspect
        // component keeps the camera.
        EXPECT_EQ(adjustment->IsFOVAdjustmentEnabled, c.type == AnimatedFOVType::FinalJump);
    }

    // The zoom and the return both ease out-quad: half-way in time is three quarters of the way.
    Rest();
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.25);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so 77.5 here and 72.5 on the return below.
    // The tolerance of 0.5 absorbs the frame steps.
    EXPECT_NEAR(cam->fieldOfView(), 70.0f + 10.0f * 0.75f, 0.5f);
    StepSeconds(0.3);
    EXPECT_NEAR(cam->fieldOfView(), 80.0f, 1e-3f);
    manager->StopAnimatedFOV();
    StepSeconds(0.25);
    EXPECT_NEAR(cam->fieldOfView(), 80.0f - 10.0f * 0.75f, 0.5f);
    // The aspect component stays off during the return; otherwise it would write 70 while the
    // tween is still easing.
    EXPECT_FALSE(adjustment->IsFOVAdjustmentEnabled);
    StepSeconds(0.3);
    EXPECT_NEAR(cam->fieldOfView(), 70.0f, 1e-3f);
    EXPECT_TRUE(adjustment->IsFOVAdjustmentEnabled);  // the completed return hands back
}

TEST_F(FieldOfViewTest, ASecondZoomRestartsFromWhereTheFirstHasGot) {
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f)});
    Rest();
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.25);
    // About 77.5, so the restarted zoom should be near 77.5 + 2.5 * 0.75 = 79.4 after another
    // quarter second.
    const float reached = cam->fieldOfView();
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.25);
    // The full duration again, from the value reached.
    EXPECT_NEAR(cam->fieldOfView(), reached + (80.0f - reached) * 0.75f, 0.5f);
    // Had the first zoom's clock simply run on, its half second would be over and the value would
    // be 80.
    EXPECT_LT(cam->fieldOfView(), 79.9f);
    StepSeconds(0.3);
    EXPECT_NEAR(cam->fieldOfView(), 80.0f, 1e-3f);
}

TEST_F(FieldOfViewTest, TheWideTubeWidensTheZoomToo) {
    FeatureManager::Configuration().WideTube.Config().IsEnabled = true;
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f)});
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.6);
    // The wide tube's factor of 1.1 applies to the entry's value too: 80 becomes 88.
    EXPECT_NEAR(cam->fieldOfView(), 88.0f, 1e-3f);
}

TEST_F(FieldOfViewTest, AnAutomaticReturnFiresOnTheFirstZoomsClockEvenAfterANewZoom) {
    AddCamera();
    // Only Speed_Boost carries an automatic return, at 1 s; the jump zoom alone would hold 85.
    AddManager({Zoom(AnimatedFOVType::Speed_Boost, 80.0f, 0.2f, 1.0f), Zoom(AnimatedFOVType::Jump, 85.0f, 0.2f)});
    Rest();
    manager->DoAnimatedFOV(AnimatedFOVType::Speed_Boost);
    StepSeconds(0.5);
    // Starts at 0.5 s and leaves the return scheduled by the first zoom in place. The checks that
    // follow fall at 0.95 s and 1.05 s, on either side of it.
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.45);
    EXPECT_NEAR(cam->fieldOfView(), 85.0f, 1e-3f);
    EXPECT_FALSE(manager->StopAnimatedFOVSequence.IsActive());
    StepSeconds(0.1);  // 1 s after the first zoom
    EXPECT_TRUE(manager->StopAnimatedFOVSequence.IsActive());
    StepSeconds(0.6);
    EXPECT_NEAR(cam->fieldOfView(), 70.0f, 1e-3f);
}

TEST_F(FieldOfViewTest, DyingReturnsAndKillStopsBothTweensAtOnce) {
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f)});
    Rest();
    StepFrames(1);  // the manager's first frame binds the death event
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.6);
    // The death event starts the same eased return as StopAnimatedFOV, so 0.6 s is enough for its
    // half second.
    EventBus::OnDie->Raise();
    StepSeconds(0.6);
    EXPECT_NEAR(cam->fieldOfView(), 70.0f, 1e-3f);

    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.2);
    // Kill in mid-zoom does not ease back: it ends the tween and hands over at once, and the field
    // of view jumps to 70 in the next frame.
    manager->Kill();
    EXPECT_FALSE(manager->DoAnimatedFOVSequence.IsActive());
    EXPECT_TRUE(adjustment->IsFOVAdjustmentEnabled);
    StepFrames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70.0f);  // the aspect component writes again
}

// The main menu takes the camera over: a zoom still running from the race is stopped first.
TEST_F(FieldOfViewTest, OpeningTheMainMenuStopsARunningZoom) {
    AddCamera();
    // Two seconds long, so the zoom is surely still running when the menu opens at 0.2 s.
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f, 2.0f)});
    Rest();
    engine::GameObject& menuObject = CreateObject("MainMenuScreen");
    menuObject.AddComponent<engine::ui::RectTransform>();
    menuObject.AddComponent<engine::ui::Canvas>();
    menuObject.AddComponent<engine::ui::CanvasGroup>();
    auto& menu = menuObject.AddComponent<MainMenuScreen>();
    StepFrames(1);
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.2);
    ASSERT_TRUE(manager->DoAnimatedFOVSequence.IsActive());
    menu.Open(false, nullptr);
    EXPECT_FALSE(manager->DoAnimatedFOVSequence.IsActive());
    EXPECT_FALSE(manager->StopAnimatedFOVSequence.IsActive());
    // Read with no frame stepped since Open, so the menu must set its value within the call
    // itself.
    EXPECT_FLOAT_EQ(cam->fieldOfView(), MainMenuScreen::MenuFieldOfView);
}

TEST_F(FieldOfViewTest, WithTheFeatureOffNothingZoomsAndKillLeavesTheAspectComponentOff) {
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f)});
    Rest();
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    StepSeconds(0.2);
    // Switched off only after the zoom has begun, to give Kill a running tween to end while the
    // feature is off.
    FeatureManager::Configuration().AnimatedFOV.Config().IsEnabled = false;
    EXPECT_FALSE(manager->IsEnabled());
    manager->Kill();
    EXPECT_FALSE(manager->DoAnimatedFOVSequence.IsActive());
    EXPECT_FALSE(adjustment->IsFOVAdjustmentEnabled);
    // The tween is dead and the aspect component off, so nothing writes to the camera and the
    // value stays where the zoom stopped.
    const float held = cam->fieldOfView();
    manager->DoAnimatedFOV(AnimatedFOVType::Jump);
    manager->StopAnimatedFOV();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), held);
}

TEST_F(FieldOfViewTest, ThePlayersBoostZoomsAndItsEndOnTheTubeReturns) {
    BuildStandardCourse();
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Speed_Boost, 80.0f, 0.2f)});
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    RacerParts bot = AddRacer<Controller::BotCharController>();
    player.racer->SetFollowOffset(1.0f);
    player.racer->StartCharacter();
    bot.racer->SetFollowOffset(1.0f);
    bot.racer->StartCharacter();
    GameManager::GameStarted = true;
    Rest();

    bot.racer->Boost(nullptr, 0.3f, false, false);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70.0f);  // a bot's boost is not the camera's business

    // The bot's 0.3 s boost runs out shortly after this one starts. Reaching 80 below shows that
    // its end does not trigger the return either.
    player.racer->Boost(nullptr, 0.5f, false, false);
    StepSeconds(0.3);
    EXPECT_NEAR(cam->fieldOfView(), 80.0f, 1e-3f);
    // The zoom has no automatic return, so a running return here can only come from the boost
    // ending.
    ASSERT_TRUE(StepUntil([&] { return manager->StopAnimatedFOVSequence.IsActive(); }, 60));
    StepSeconds(0.6);
    EXPECT_NEAR(cam->fieldOfView(), 70.0f, 1e-3f);
}

TEST_F(FieldOfViewTest, ThePlayersJumpZoomsAndItsLandingReturns) {
    BuildJumpCourse();
    AddCamera();
    // The FinalJump entry is a decoy: a jump reported with the wrong type would go to 90 instead
    // of 80.
    AddManager({Zoom(AnimatedFOVType::Jump, 80.0f, 0.3f), Zoom(AnimatedFOVType::FinalJump, 90.0f, 0.3f)});
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    // Three units before the end of the piece, so the racer leaves the tube within the 120 steps
    // allowed.
    player.racer->SetFollowOffset(kPieceLength - 3.0f);
    player.racer->StartCharacter();
    GameManager::GameStarted = true;
    Rest();
    ASSERT_TRUE(StepUntil([&] { return player.racer->CharacterStatus() != Controller::CharacterStatus::OnTube; }, 120));
    EXPECT_TRUE(manager->DoAnimatedFOVSequence.IsActive());
    StepSeconds(0.35);
    EXPECT_NEAR(cam->fieldOfView(), 80.0f, 1e-3f);
    // The full zoom is held in the air; only the landing may start the return.
    EXPECT_FALSE(manager->StopAnimatedFOVSequence.IsActive());
    ASSERT_TRUE(StepUntil([&] { return player.racer->CharacterStatus() == Controller::CharacterStatus::OnTube; }, 300));
    EXPECT_TRUE(manager->StopAnimatedFOVSequence.IsActive());
}

TEST_F(FieldOfViewTest, ThePlayersObstacleHitZoomsOnlyWhenNotBoosting) {
    BuildStandardCourse();
    AddCamera();
    AddManager({Zoom(AnimatedFOVType::Obstacles, 64.0f, 0.2f)});
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    player.racer->SetFollowOffset(1.0f);
    player.racer->StartCharacter();
    GameManager::GameStarted = true;
    engine::GameObject& obstacle = CreateObject("Obstacle");

    // A boosting player hits an obstacle: the boost ends, but the camera does not zoom.
    Rest();
    player.racer->Boost(nullptr, 5.0f, false, false);
    // Clears any tween so that the check after the hit sees only what the hit itself starts.
    manager->Kill();
    player.racer->ObstacleTriggered(&obstacle);
    EXPECT_FALSE(manager->DoAnimatedFOVSequence.IsActive());

    Rest();
    // The first hit ended the boost, so the same obstacle now meets a player who is not boosting.
    player.racer->ObstacleTriggered(&obstacle);
    StepSeconds(0.25);
    EXPECT_NEAR(cam->fieldOfView(), 64.0f, 1e-3f);
}

}  // namespace
}  // namespace racers_testing
