/*
 * Places objects at known distances from the camera and checks what the distance-driven components
 * do with them. AddCamera builds the rig, AddAt puts a component at a distance along +Z, and
 * MoveTo changes the distance and runs a frame, as the components react in their frame update. The
 * racers' reading and animator switch also depend on the race state and on the race events, while
 * the scenery components need only a camera. That camera must exist before the scenery is made, as
 * the last test shows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "course/PoolController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/CanvasGroup.h"
#include "race/GameManager.h"
#include "racers/CharacterVisualContainer.h"
#include "racers/HumanoidController.h"
#include "racers/camera/AnimatorOptimizerByDistance.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/DistanceFromCamera.h"
#include "racers/camera/utils/ActivateWithCameraDistance.h"
#include "racers/camera/utils/FadeWithCameraDistance.h"
#include "racers/camera/utils/LockRotation.h"
#include "racers/camera/utils/MoveWithCameraDistance.h"
#include "racers/camera/utils/MoveWithCameraHeight.h"
#include "racers/camera/utils/ScaleWithCameraDistance.h"

namespace racers_testing {
namespace {

using engine::Vector3;

// The game camera at the world origin (its rig there too) and scenery placed along +Z.
class CameraDistanceTest : public engine::testing::WorldTest {
protected:
    void AddCamera() {
        engine::GameObject& rigGo = CreateObject("CameraRig");
        // Inactive while it is put together, so the controller first wakes up with its camera
        // already assigned.
        rigGo.SetActive(false);
        controller = &rigGo.AddComponent<CameraController>();
        cam = &CreateObject("GameCamera", &rigGo.transform()).AddComponent<engine::render::Camera>();
        controller->camera = cam;
        rigGo.SetActive(true);
    }

    // The position is set before the component is added, so the component starts out at the right
    // distance and not at the origin.
    template <class T>
    T& AddAt(float distance) {
        engine::GameObject& go = CreateObject("Scenery");
        go.transform().SetPosition(Vector3(0.0f, 0.0f, distance));
        return go.AddComponent<T>();
    }

    // Moves the object to `distance` and runs a frame.
    void MoveTo(engine::Component& c, float distance) {
        c.transform().SetPosition(Vector3(0.0f, 0.0f, distance));
        // Without a frame the component would still show the result for the old distance.
        StepFrames(1);
    }

    CameraController* controller = nullptr;
    engine::render::Camera* cam = nullptr;
};

TEST_F(CameraDistanceTest, TheRacersReadingFreezesWhenTheRaceOrTheCameraStops) {
    AddCamera();
    auto& reading = AddAt<DistanceFromCamera>(12.0f);
    StepFrames(1);
    // The object stands 12 away, but no reading is taken before the race, so the initial 0
    // remains.
    EXPECT_EQ(reading.GetDistanceFromCamera(), 0.0f);  // before the race
    GameManager::GameStarted = true;
    StepFrames(1);
    EXPECT_FLOAT_EQ(reading.GetDistanceFromCamera(), 12.0f);
    // Measured from the rig, not from the camera on it.
    cam->transform().SetLocalPosition(Vector3(0.0f, 3.0f, -5.0f));
    MoveTo(reading, 20.0f);
    EXPECT_FLOAT_EQ(reading.GetDistanceFromCamera(), 20.0f);
    // From here on the last reading is kept: 20 stays although the object moves to 30 and later to
    // 40.
    controller->SetCameraActive(false);
    MoveTo(reading, 30.0f);
    EXPECT_FLOAT_EQ(reading.GetDistanceFromCamera(), 20.0f);
    // The camera is switched on again before the race flag goes off, so that only the flag can be
    // what stops the second reading.
    controller->SetCameraActive(true);
    GameManager::GameStarted = false;
    MoveTo(reading, 40.0f);
    EXPECT_FLOAT_EQ(reading.GetDistanceFromCamera(), 20.0f);
}

TEST_F(CameraDistanceTest, AFarRacersAnimatorIsOffFromTheRaceStartToItsEnd) {
    AddCamera();
    engine::GameObject& visualGo = CreateObject("Visual");
    // Activated only when all three components are on it, so the optimizer can find the other two
    // whatever the order they were added in.
    visualGo.SetActive(false);
    auto& reading = visualGo.AddComponent<DistanceFromCamera>();
    auto& container = visualGo.AddComponent<Controller::CharacterVisualContainer>();
    auto& optimizer = visualGo.AddComponent<AnimatorOptimizerByDistance>();
    visualGo.SetActive(true);
    // Two frames: the reading and the switch each have had theirs, whatever their order.
    const auto placeAt = [&](float distance) {
        visualGo.transform().SetPosition(Vector3(0.0f, 0.0f, distance));
        StepFrames(2);
    };
    GameManager::GameStarted = true;
    placeAt(50.0f);
    EXPECT_EQ(optimizer.distanceFromCamera.get(), &reading);
    EXPECT_EQ(optimizer.characterVisualContainer.get(), &container);
    EventBus::OnRaceStart->Raise();
    // The race start comes while there is no animator to find; the optimizer has to bear that and
    // try again later.
    placeAt(50.0f);  // no model yet: nothing to switch
    EXPECT_EQ(optimizer.animator.get(), nullptr);
    // Ends this race, so that the model arrives between two races.
    EventBus::OnGameCompleted->Raise();

    // The model arrives later and its animator is found then.
    engine::GameObject& model = CreateObject("Model", &visualGo.transform());
    auto& animator = model.AddComponent<engine::anim::Animator>();
    auto& humanoid = model.AddComponent<Controller::HumanoidController>();
    // The animator is reached through the container's humanoid and not by a search of the
    // children, so both links have to be set.
    humanoid.animator = &animator;
    container.humanoidController = &humanoid;
    placeAt(50.0f);
    // 50 is too far, but before the race start event the optimizer leaves the animator alone, even
    // with GameStarted set.
    EXPECT_TRUE(animator.enabled());  // before the race start
    EventBus::OnRaceStart->Raise();
    struct Case {
        float distance;
        bool enabled;
    };
    // The camera controller's 20: exactly 20 is already too far.
    for (const Case c : {Case{30.0f, false}, Case{19.9f, true}, Case{20.0f, false}, Case{5.0f, true}, Case{100.0f, false}}) {
        SCOPED_TRACE(c.distance);
        placeAt(c.distance);
        // Found by now, although it was missing at the first race start.
        EXPECT_EQ(optimizer.animator.get(), &animator);
        EXPECT_EQ(animator.enabled(), c.enabled);
    }
    // While the race is not running nothing switches.
    GameManager::GameStarted = false;
    // The last case left the animator off at 100. At 5 it would come on if the race flag were not
    // checked.
    placeAt(5.0f);
    EXPECT_FALSE(animator.enabled());
    GameManager::GameStarted = true;
    placeAt(5.0f);
    EXPECT_TRUE(animator.enabled());
    // After the race an animator switched off stays off until the next race.
    placeAt(100.0f);
    // GameStarted stays true here, so it is the event and not the flag that stops the switching.
    EventBus::OnGameCompleted->Raise();
    placeAt(5.0f);
    EXPECT_FALSE(animator.enabled());
    // Needed to start the switching again; being near is not enough after a finished race.
    EventBus::OnRaceStart->Raise();
    placeAt(5.0f);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(CameraDistanceTest, SceneryScalesFadesAndMovesOnATableOfDistances) {
    AddCamera();
    auto& scale = AddAt<Utils::ScaleWithCameraDistance>(0.0f);
    // Set before the first frame: the component takes this as its initial scale and multiplies it,
    // so the results are 2 x the factor and not the factor itself.
    scale.transform().SetLocalScale(Vector3(2.0f));
    auto& fade = AddAt<Utils::FadeWithCameraDistance>(0.0f);
    fade._canvasGroup = &fade.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& worldFade = AddAt<Utils::FadeWithCameraDistance>(0.0f);
    // Switches the fade from the canvas group to the renderer's material, whose alpha then has to
    // change while its colour stays.
    worldFade.isUI = false;
    auto& renderer = worldFade.gameObject().AddComponent<engine::render::MeshRenderer>();
    renderer.SetSharedMaterial(engine::render::Material::Create("Standard"));
    // Different values for each channel, so that a fade which overwrote the colour would show.
    renderer.material()->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    worldFade._render = &renderer;
    auto& move = AddAt<Utils::MoveWithCameraDistance>(0.0f);
    engine::Transform& start = CreateObject("Start").transform();
    engine::Transform& end = CreateObject("End").transform();
    start.SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    end.SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    // The mover gets its place from these two points, 10 apart along x, so x / 10 reads directly
    // as its progress.
    move._startTransform = &start;
    move._endTransform = &end;

    struct Case {
        float distance, scale, alpha, t;
    };
    // Default ranges: 50..300 onto 1..10 (scale) and 0..1 (alpha, move).
    for (const Case c : {Case{30.0f, 1.0f, 0.0f, 0.0f}, Case{50.0f, 1.0f, 0.0f, 0.0f}, Case{175.0f, 5.5f, 0.5f, 0.5f},
                         Case{300.0f, 10.0f, 1.0f, 1.0f}, Case{400.0f, 10.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.distance);
        for (engine::Component* component : {static_cast<engine::Component*>(&scale), static_cast<engine::Component*>(&fade),
                                             static_cast<engine::Component*>(&worldFade)})
            component->transform().SetPosition(Vector3(0.0f, 0.0f, c.distance));
        // The mover is placed by its own rule: measure it where it would stand.
        move.transform().SetPosition(Vector3(0.0f, 0.0f, c.distance));
        StepFrames(1);
        // At 175 the progress is (175 - 50) / (300 - 50) = 0.5, the factor 1 + 0.5 x 9 = 5.5 and
        // the scale 2 x 5.5 = 11. Below 50 and above 300 the progress stays at 0 and 1.
        EXPECT_NEAR(scale.transform().localScale().x, 2.0f * c.scale, 1e-3f);
        EXPECT_NEAR(fade._canvasGroup->alpha(), c.alpha, 1e-4f);
        const engine::Color color = renderer.material()->color();
        EXPECT_NEAR(color.a, c.alpha, 1e-4f);
        EXPECT_FLOAT_EQ(color.r, 0.2f);
        EXPECT_FLOAT_EQ(color.b, 0.6f);
        EXPECT_NEAR(move.transform().position().x, 10.0f * c.t, 1e-3f);
    }
}

TEST_F(CameraDistanceTest, ATargetShowsOnlyWithinTheThreshold) {
    AddCamera();
    auto& activate = AddAt<Utils::ActivateWithCameraDistance>(150.0f);
    // A separate object: the component has to keep running while the target is hidden, or it could
    // not show it again.
    engine::GameObject& target = CreateObject("Target");
    activate._target = &target;
    StepFrames(1);
    EXPECT_FALSE(target.activeSelf());
    MoveTo(activate, 100.0f);  // at the threshold it shows
    EXPECT_TRUE(target.activeSelf());
    // Just past the threshold, so the pair of checks pins it down to between 100 and 100.5.
    MoveTo(activate, 100.5f);
    EXPECT_FALSE(target.activeSelf());
}

TEST_F(CameraDistanceTest, HeightOverThePoolMovesAndRotationLocks) {
    AddCamera();
    auto& game = CreateObject("GameManager").AddComponent<GameManager>();
    auto& pool = CreateObject("Pool").AddComponent<PoolController>();
    engine::GameObject& water = CreateObject("Water");
    // The camera is at height 0, so it is 175 above the water.
    water.transform().SetPosition(Vector3(0.0f, -175.0f, 0.0f));
    pool.PoolWater = &water;
    game.poolController = &pool;
    auto& mover = AddAt<Utils::MoveWithCameraHeight>(5000.0f);  // its distance plays no part
    engine::Transform& start = CreateObject("Start").transform();
    engine::Transform& end = CreateObject("End").transform();
    end.SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    mover._startTransform = &start;
    mover._endTransform = &end;
    StepFrames(1);
    // 175 is the middle of 50..300, so the mover stands halfway between y = 0 and y = 20.
    EXPECT_NEAR(mover.transform().position().y, 10.0f, 1e-3f);

    auto& original = AddAt<Utils::LockRotation>(0.0f);
    // Set before the first frame, in which the lock takes over the rotation it is to keep.
    original.transform().SetEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    auto& custom = AddAt<Utils::LockRotation>(0.0f);
    custom._lockType = Utils::LockRotation::LockType::Custom;
    custom._rotation = Vector3(0.0f, 90.0f, 0.0f);
    StepFrames(1);
    // A change from outside after the lock has its rotation; the next frame has to turn it back to
    // 30.
    original.transform().SetEulerAngles(Vector3(0.0f, 80.0f, 0.0f));
    StepFrames(1);
    EXPECT_NEAR(original.transform().eulerAngles().y, 30.0f, 1e-3f);
    // The custom lock ignores the object's own rotation and applies the given one.
    EXPECT_NEAR(custom.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CameraDistanceTest, SceneryMadeBeforeTheCameraNeverActs) {
    auto& scale = AddAt<Utils::ScaleWithCameraDistance>(175.0f);
    AddCamera();
    StepFrames(2);
    // With a camera in place at the start the factor at 175 would be 5.5; the untouched 1 shows
    // that the camera is not looked for again later.
    EXPECT_EQ(scale.transform().localScale(), Vector3(1.0f));
    // Not even the initial scale was taken, so the component did not get past its start.
    EXPECT_FALSE(scale._initialScale.has_value());
}

}  // namespace
}  // namespace racers_testing
