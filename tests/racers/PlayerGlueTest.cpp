/*
 * Plays the player's side of a race with scripted touches and direct calls: steering, the return
 * to the middle, shark mode, falls, revives, race positions and the finish. The set-up builds a
 * longer course, the managers, the camera and the racer, ties them together through one
 * PlayerController and starts the run, so each test begins with a racer already moving under
 * control. Touches pass through the input system and the touch manager to the glue, which turns
 * them into the racer's roll; results are read from the racer, the camera, the event bus and the
 * analytics service. Frames and physics steps have to be run between an input and its check. A
 * last test loads the settings records without a course.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "platform/input/Input.h"
#include "platform/kit/PublisherKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/testing/WorldFixture.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/camera/CameraController.h"
#include "racers/HumanoidController.h"
#include "racers/TouchManager.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Vector2;
using engine::Vector3;

// The player glue on the standard course, driven by scripted touches: a game manager that is
// initialised with touch on, the touch manager, the follow camera and the player's racer.
class PlayerGlueTest : public CourseFixture {
protected:
    static constexpr float kSensitivity = 150.0f;  // degrees for a drag across the screen's width

    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        // Long enough for revives past the 100 m threshold.
        for (int i = 0; i < 6; ++i) {
            AddStraight(end, engine::Vec::right);
            // The end moves along with each added piece, so that the next one joins on without a
            // gap.
            end += engine::Vec::right * kPieceLength;
        }
        game = &CreateObject("GameManager").AddComponent<GameManager>();
        touch = &CreateObject("TouchManager").AddComponent<Managers::TouchManager>();
        engine::GameObject& rigGo = CreateObject("CameraRig");
        // The rig stays inactive until its camera and settings are in place, so it is never active
        // half built.
        rigGo.SetActive(false);
        camera = &rigGo.AddComponent<CameraController>();
        camera->camera = &CreateObject("GameCamera", &rigGo.transform()).AddComponent<engine::render::Camera>();
        camera->Apply(CameraControllerSettings::Load());
        rigGo.SetActive(true);

        player = AddRacer();
        engine::GameObject& glueGo = CreateObject("PlayerController");
        // Inactive for the same reason: racer, collider and shark visuals are all assigned before
        // the glue is switched on.
        glueGo.SetActive(false);
        glue = &glueGo.AddComponent<PlayerController>();
        glue->Apply(PlayerControllerSettings::Load());
        // These come after Apply, so the loaded record cannot replace the numbers the tests
        // calculate with.
        glue->Sensitivity = kSensitivity;
        glue->ControlBringToCenterSpeed = 2.0f;
        glue->ControlBringToCenterReaction = 5.0f;
        glue->characterController = static_cast<Controller::PlayerCharController*>(player.racer);
        collider = &CreateObject("Contact", &player.racer->transform()).AddComponent<engine::physics::BoxCollider>();
        // Three different sizes, so a change along the wrong axis would show in the shark mode
        // test.
        collider->SetSize(Vector3(1.0f, 2.0f, 1.5f));
        glue->playerCollider = collider;
        shark = &CreateObject("Shark", &player.racer->transform());
        glue->m_sharkVisuals = shark;
        glueGo.SetActive(true);
        StepFrames(1);  // the glue's first frame subscribes it to the touch manager
        // The play path's state: the player is in the first tube with touch on.
        game->GameInitialized = true;
        touch->TouchActive = true;

        // The glue is initialised, then started, then given control; the short run after that lets
        // the racer settle on the tube before a test takes over.
        glue->InitPlayer();
        glue->StartPlayer(2.0f);
        glue->EnableControl();
        GameManager::GameStarted = true;
        StepFixedSeconds(0.2f);
    }

    void StepFixedSeconds(float seconds) { StepSeconds(seconds); }
    engine::input::InputSystem& input() { return *engine::input::Input::System(); }
    // Pixels across the screen for a turn of `degrees`.
    static float PixelsFor(float degrees) { return degrees * 1080.0f / kSensitivity; }

    // The body's side of the course point: positive to the right of the follower.
    float BodySide() const {
        return player.follower->transform().InverseTransformPoint(player.container->position()).x;
    }

    // From the middle of the tube: the press stops a running return first.
    void Drag(float pixels, int frames) {
        // Leaves the finger down at exactly 540 + pixels, reached in equal moves over the given
        // frames. The caller has to end the touch before the next drag.
        input().BeginTouch(0, {540.0f, 600.0f});
        StepFrames(1);
        // Set only after the press has had its frame: until then a running return could still
        // change the roll. Starting from 0 makes the final roll equal the dragged degrees.
        player.racer->SetCurrentRotation(0.0f);
        for (int i = 1; i <= frames; ++i) {
            input().MoveTouch(0, {540.0f + pixels * static_cast<float>(i) / static_cast<float>(frames), 600.0f});
            StepFrames(1);
        }
    }

    GameManager* game = nullptr;
    Managers::TouchManager* touch = nullptr;
    CameraController* camera = nullptr;
    RacerParts player;
    PlayerController* glue = nullptr;
    engine::physics::BoxCollider* collider = nullptr;
    engine::GameObject* shark = nullptr;
};

TEST_F(PlayerGlueTest, AScriptedDragSteersTheRacerToItsSideBySensitivity) {
    struct Case {
        float degrees;
    };
    for (const Case c : {Case{30.0f}, Case{-45.0f}}) {
        SCOPED_TRACE(c.degrees);
        Drag(PixelsFor(c.degrees), 10);
        EXPECT_NEAR(player.racer->currRot, c.degrees, 1e-3f);
        StepFixedSeconds(0.3f);  // the pivot's roll follows; the finger stays down
        EXPECT_NEAR(player.racer->currRot, c.degrees, 1e-3f);
        // The product is positive only when the side and the angle have the same sign, so one
        // check covers both directions.
        EXPECT_GT(BodySide() * c.degrees, 0.0f) << "the body sits on the dragged side of the tube";
        input().EndTouch(0);
        StepFrames(1);
    }

    // Without control, or in shark mode, a drag changes nothing.
    input().BeginTouch(0, {540.0f, 600.0f});
    StepFrames(1);
    const float before = player.racer->currRot;
    glue->DisableControl();
    // 360 pixels would be a turn of 50 degrees if control were on.
    input().MoveTouch(0, {900.0f, 600.0f});
    StepFrames(1);
    EXPECT_EQ(player.racer->currRot, before);
    // Control is back before the shark flag is set, so the flag alone has to block the second
    // move.
    glue->EnableControl();
    player.racer->SharkModeEnabled = true;
    input().MoveTouch(0, {200.0f, 600.0f});
    StepFrames(1);
    EXPECT_EQ(player.racer->currRot, before);
}

TEST_F(PlayerGlueTest, LiftingTheFingerReturnsTheRacerToTheMiddleUntilTheNextTouch) {
    Drag(PixelsFor(60.0f), 6);
    ASSERT_NEAR(player.racer->currRot, 60.0f, 1e-3f);
    // The return must depend on the finger being lifted and not on how long it has been still.
    StepFixedSeconds(0.5f);
    EXPECT_NEAR(player.racer->currRot, 60.0f, 1e-3f) << "no return while the finger is down";
    input().EndTouch(0);
    StepFrames(1);
    StepFixedSeconds(0.5f);
    const float halfway = player.racer->currRot;
    // Below 55 shows that the return has clearly begun, and above 0 that it is still under way, so
    // the next touch has something to stop.
    EXPECT_LT(halfway, 55.0f);
    EXPECT_GT(halfway, 0.0f);
    // The next touch stops the return where the racer is.
    input().BeginTouch(0, {540.0f, 600.0f});
    StepFrames(1);
    // Read after the frame that handles the press, since the return may still move the racer up to
    // then.
    const float held = player.racer->currRot;
    StepFixedSeconds(0.5f);
    EXPECT_EQ(player.racer->currRot, held);
    input().EndTouch(0);
    StepFrames(1);
    StepFixedSeconds(4.0f);
    EXPECT_NEAR(player.racer->currRot, 0.0f, 0.5f);
}

TEST_F(PlayerGlueTest, SharkModeWaitsForTheTubeThenLastsItsDurationInFrameTime) {
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // Asked for in the air, the mode is only remembered; it starts once the racer is back on the
    // tube.
    glue->ActivateSharkMode(false);
    StepSeconds(1.0);
    EXPECT_FALSE(glue->SharkModeEnabled()) << "waits while the racer is in the air";
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    player.racer->SetCurrentRotation(40.0f);
    StepFrames(2);
    ASSERT_TRUE(glue->SharkModeEnabled());
    // Read up to two frames after the real start, which is why the time checks below allow 2/60 s.
    const float started = engine::Time::time();
    EXPECT_FALSE(glue->controlEnabled);
    EXPECT_TRUE(shark->activeSelf());
    // Width and depth grow tenfold, from 1 and 1.5 to 10 and 15, while the height stays at 2.
    EXPECT_EQ(collider->size(), Vector3(10.0f, 2.0f, 15.0f));
    // Steering is ignored; the racer is pulled to the middle instead.
    Drag(PixelsFor(30.0f), 3);
    input().EndTouch(0);
    StepSeconds(1.0);
    EXPECT_LT(std::fabs(player.racer->currRot), 40.0f);

    // The limit makes the test fail, not hang, if the mode never ends.
    ASSERT_TRUE(StepUntil([&] { return !glue->SharkModeEnabled(); }, 1000));
    // GeneralConfig's default of 5 s, counted in frame time.
    EXPECT_NEAR(engine::Time::time() - started, 5.0f, 2.0f / 60.0f);
    EXPECT_TRUE(glue->controlEnabled);
    EXPECT_FALSE(shark->activeSelf());
    EXPECT_EQ(collider->size(), Vector3(1.0f, 2.0f, 1.5f));
    const auto reports = world().Service<engine::kit::PublisherKit>().GetAnalytics().CustomEvents("shark_mode_triggered");
    ASSERT_EQ(reports.size(), 1u);
    // The value is compared with the start of the mode, although the report is read after its end.
    EXPECT_NEAR(reports[0]->line["context"]["shark_mode_triggered_times"].get<float>(), started, 2.0f / 60.0f)
        << "the game time at which it started";
    EXPECT_EQ(reports[0]->line["context"]["kills_shark"], 0);
}

// The shark hides the character model; a fall in the middle of it shows the model again, and the
// power-up's shark also puts the booster trails away.
TEST_F(PlayerGlueTest, TheSharkHidesTheModelUntilAFallAndThePowerUpsSharkDropsTheTrails) {
    engine::GameObject& model = CreateObject("Humanoid", player.visual);
    // The glue can only hide a model that the visual controller knows, so the model is attached to
    // it by hand.
    player.visualController->humanoidController = &model.AddComponent<Controller::HumanoidController>();
    engine::GameObject& trails = CreateObject("BoosterTrails", player.container);
    player.racer->boosterTrails = &trails;
    // The first pass ends the shark by a fall, the second by the call that belongs to the
    // power-up.
    for (const bool powerUp : {false, true}) {
        SCOPED_TRACE(powerUp);
        glue->ActivateSharkMode(powerUp);
        StepFrames(2);
        ASSERT_TRUE(glue->SharkModeEnabled());
        EXPECT_FALSE(model.activeSelf());
        // Only the power-up's shark puts the trails away; in the plain pass they have to stay
        // visible.
        EXPECT_EQ(trails.activeSelf(), !powerUp);
        if (!powerUp) {
            glue->GameOver(false);
            EXPECT_TRUE(model.activeSelf()) << "the fallen racer is shown as itself";
            // The second pass needs a living racer again, so the fall is undone here.
            glue->ReviveCharacter(20.0f, false);
        } else {
            glue->DisableSharkPowerUp();
            EXPECT_TRUE(model.activeSelf());
        }
        StepFrames(1);
    }
    // A model hidden while no shark runs comes back by the next frame.
    model.SetActive(false);
    // One frame is enough for the glue to notice that no shark is running and to show the model.
    StepFrames(1);
    EXPECT_TRUE(model.activeSelf());
}

TEST_F(PlayerGlueTest, AFallEndsTheRaceAndAReviveBringsTheRacerBack) {
    int died = 0;
    int revived = 0;
    auto onDie = EventBus::OnDie->Subscribe([&] { ++died; });
    auto onRevive = EventBus::OnRevive->Subscribe([&] { ++revived; });
    ShakeCameraValuesClass quick;
    // A shake of 0.1 s is over well within the second that is stepped below, so its end can be
    // checked too.
    quick.duration = 0.1f;
    camera->shakeCameraValues = quick;

    glue->GameOver(false);
    EXPECT_TRUE(world().Service<engine::kit::PublisherKit>().GetAnalytics().CustomEvents("shark_mode_triggered").empty())
        << "a game over stops a shark mode that never ran without a report";
    EXPECT_FALSE(player.racer->CharacterAlive);
    EXPECT_FALSE(*GameManager::GameStarted);
    EXPECT_FALSE(touch->TouchActive);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Failed);
    // The fall lowers the visual by 0.8 under its container; the revive has to bring it back to
    // zero.
    EXPECT_EQ(player.visual->localPosition(), Vector3(0.0f, -0.8f, 0.0f));
    EXPECT_TRUE(camera->cameraIsShaking) << "the game-over view starts with a shake";
    // The distance is taken right after the fall, so any later movement of the follower shows.
    const float stoppedAt = player.follower->FollowerDistancePassed;
    StepSeconds(1.0);
    EXPECT_EQ(player.follower->FollowerDistancePassed, stoppedAt) << "the fallen racer stays put";
    EXPECT_FALSE(camera->cameraIsShaking);

    struct Case {
        float distance;
        float revivedAt;
    };
    // Beyond 100 m the racer comes back 10 m earlier, so 150 gives 140. Below that the distance is
    // used as it is, so 60 stays 60.
    for (const Case c : {Case{150.0f, 140.0f}, Case{60.0f, 60.0f}}) {
        SCOPED_TRACE(c.distance);
        glue->ReviveCharacter(c.distance, false);
        EXPECT_TRUE(player.racer->CharacterAlive);
        EXPECT_NEAR(player.follower->FollowerDistancePassed, c.revivedAt, 0.5f);
        EXPECT_TRUE(camera->camEnabled);
        // The game-over view moves the camera, so the revive has to restore its default place
        // behind the racer.
        EXPECT_EQ(camera->camera->transform().localPosition(), camera->DefaultCameraTubeTransform().position);
        EXPECT_EQ(player.visual->localPosition(), Vector3(0.0f));
    }
    // One event for each of the two cases, and none from the fall itself.
    EXPECT_EQ(revived, 2);
}

TEST_F(PlayerGlueTest, WithTheAutomaticReviveAFallKeepsTheRacerAliveAndTouchReturnsAfterTwoSeconds) {
    auto& remote = CreateObject("RemoteConfigsManager").AddComponent<RemoteConfigs::RemoteConfigsManager>();
    // The automatic revive needs both an existing config and its enabled flag, so they are set
    // before the fall.
    remote.ReviveRemoveConfig = std::make_shared<Revive::ReviveRemoveConfig>();
    remote.ReviveRemoveConfig->IsEnabled = true;
    glue->GameOver(true);
    EXPECT_TRUE(player.racer->CharacterAlive);
    EXPECT_FALSE(touch->TouchActive);
    EXPECT_TRUE(camera->isReviveCamera);
    // 1.9 s and then 2.1 s in total enclose the two seconds: touch is still off at the first and
    // on again at the second.
    StepSeconds(1.9);
    EXPECT_FALSE(touch->TouchActive);
    StepSeconds(0.2);
    EXPECT_TRUE(touch->TouchActive);
    EXPECT_TRUE(*GameManager::GameStarted);
}

TEST_F(PlayerGlueTest, PositionChangesInTheAirReachTheBusButNotThePlayerEvent) {
    std::vector<std::pair<int, int>> bus;
    std::vector<int> shown;
    auto busSub = EventBus::OnRacePositionChange->Subscribe([&](int o, int n) { bus.emplace_back(o, n); });
    auto shownSub = glue->OnRacePositionChanged.Subscribe([&](int p) { shown.push_back(p); });
    glue->SetRacePosition(2);
    // The same position again is no change, so neither list may grow.
    glue->SetRacePosition(2);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    glue->SetRacePosition(1);
    // The first change starts from -1, the value before any position was set. The change in the
    // air is the second entry here and is absent from the player's list.
    EXPECT_EQ(bus, (std::vector<std::pair<int, int>>{{-1, 2}, {2, 1}}));
    EXPECT_EQ(shown, std::vector<int>{2});
    // The new position is stored even though the player event was held back.
    EXPECT_EQ(glue->CurrentRacePosition, 1);
}

TEST_F(PlayerGlueTest, TheRaceFinishesOnceAndTheFinishTriggerOnlyInTheAir) {
    auto& race = CreateObject("RaceManager").AddComponent<RaceManager>();
    // The manager is marked active by hand, because no race is started through it here.
    race.IsRaceActive = true;
    glue->TriggeredFinishCollider();  // on the tube: nothing
    EXPECT_TRUE(race.IsRaceActive);
    EXPECT_FALSE(glue->isFinishedLineReached);
    glue->ReachedLastTubeEnd();
    EXPECT_FALSE(race.IsRaceActive);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Finished);
    // A second report of the same race reaches nobody.
    race.IsRaceActive = true;
    // Put back to None so that a second report, if it got through, would leave a visible reason.
    game->GameEndReason = GameEndReason::None;
    glue->ReachedLastTubeEnd();
    EXPECT_EQ(game->GameEndReason, GameEndReason::None);

    // Initialising again clears the mark of the finished race; without it the trigger below would
    // be ignored like the second report above.
    glue->InitPlayer();
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    glue->TriggeredFinishCollider();
    EXPECT_FALSE(race.IsRaceActive);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Finished);
    EXPECT_TRUE(glue->isFinishedWithCollider);
}

}  // namespace
}  // namespace racers_testing

namespace racers_testing {
namespace {

TEST(RacerDesignerDataTest, ThePlayerInputAndCameraRecordsLoadFromTheDataFolder) {
    // The fixture comes first, so that its log is already collecting when the records are loaded.
    engine::testing::WorldFixture fixture;
    const PlayerControllerSettings player = PlayerControllerSettings::Load();
    EXPECT_EQ(player.Sensitivity, 150.0f);
    const PlayerInputSettings input = PlayerInputSettings::Load();
    EXPECT_EQ(input.maxRadius, 0.3f);
    EXPECT_EQ(input.characterTiltAnimationSpeed, 5.0f);
    const CameraControllerSettings camera = CameraControllerSettings::Load();
    // A fatal check, because the lines below index into the list and must not run on a shorter
    // one.
    ASSERT_EQ(camera.cameraTubeTransforms.size(), 4u);
    EXPECT_EQ(camera.cameraTubeTransforms[0].tubeType, TubeType::Normal);
    EXPECT_EQ(camera.cameraTubeTransforms[1].tubeType, TubeType::Closed);
    EXPECT_NE(camera.camDriftK, 0.0f);
    // A record that loads with an error message fails here, even if the values compared above
    // happen to match.
    for (const auto& line : fixture.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace racers_testing
