/*
 * Checks a rig that shows a 3D object through its own camera, and a label that turns with the main
 * camera. Setup puts a copy of the model under the rig and switches the projection on; stopping
 * and starting then toggle the copy and the camera together. Game events reach the rig through the
 * shared bus, and the level's mode decides whether the end of a game brings it back.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "course/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/runtime/testing/WorldTest.h"
#include "ui/CameraUtils.h"
#include "ui/camera/Billboard.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace {

class Camera3dToUITest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::GameObject& object = CreateObject("Rig");
        // Kept inactive until Camera is assigned, so the rig is not switched on with the reference
        // unset.
        object.SetActive(false);
        rig = &object.AddComponent<Camera3dToUIManager>();
        camera = &CreateObject("ProjectionCamera", &object.transform());
        rig->Camera = engine::Ref(camera);
        object.SetActive(true);
        StepFrames(1);
        model = &CreateObject("Reward");
        model->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    }

    // Counts the model's copies under the rig by name; the comparison adds 1 for a match and 0
    // otherwise.
    int Instances() const {
        int count = 0;
        for (int i = 0; i < rig->transform().childCount(); ++i)
            count += rig->transform().GetChild(i)->gameObject().name() == "Reward(Clone)";
        return count;
    }

    Camera3dToUIManager* rig = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* model = nullptr;
};

TEST_F(Camera3dToUITest, SetupReplacesTheObjectAndProjectsItAtTheDepth) {
    EXPECT_FALSE(camera->activeSelf());  // off at start
    rig->StopProjection();               // without a set-up: only the camera
    EXPECT_FALSE(camera->activeSelf());

    // The depth replaces the model's z while x and y are kept: (1, 2, 3) at depth 7 becomes (1, 2,
    // 7).
    engine::GameObject* first = rig->Setup(*model, 7.0f);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3(1.0f, 2.0f, 7.0f));
    engine::GameObject* second = rig->Setup(*model, 9.0f);
    // The replaced copy is counted a frame later, once its removal has taken effect.
    StepFrames(1);
    EXPECT_EQ(Instances(), 1);
    EXPECT_EQ(rig->ObjectToRender.get(), second);

    rig->StopProjection();
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    rig->StartProjection();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(camera->activeSelf());
}

TEST_F(Camera3dToUITest, PlayTurnsTheRigOffAndOnlyTheJurassicModeBringsItBack) {
    LevelManager& level = CreateObject("Level").AddComponent<LevelManager>();
    rig->Setup(*model, 5.0f);
    EventBus::OnStartButton->Raise();
    EXPECT_FALSE(rig->gameObject().activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    // The level is not in the Jurassic mode yet, so returning to the menu leaves the rig off.
    EventBus::OnMainMenu->Raise();
    EXPECT_FALSE(rig->gameObject().activeSelf());
    // The next set-up does.
    rig->Setup(*model, 5.0f);
    EXPECT_TRUE(rig->gameObject().activeSelf());

    level.Mode = LevelMode::Jurassic;
    EventBus::OnStartButton->Raise();
    EventBus::OnGameCompleted->Raise();
    EXPECT_TRUE(rig->gameObject().activeSelf());
    EXPECT_TRUE(camera->activeSelf());
}

TEST_F(Camera3dToUITest, ABillboardFacesTheMainCameraOnceOneExists) {
    engine::GameObject& label = CreateObject("Label");
    label.AddComponent<Billboard>();
    // Without a main camera the lookup reports false and the label keeps its default facing.
    StepFrames(2);
    engine::render::Camera* none = nullptr;
    EXPECT_FALSE(CameraUtils::TryGetMainCamera(none));
    EXPECT_EQ(label.transform().forward(), engine::Vector3(0.0f, 0.0f, 1.0f));

    engine::GameObject& cameraObject = CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    // A quarter turn about y points the camera along +x. The label takes on the same forward and
    // stays upright.
    cameraObject.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    StepFrames(1);
    EXPECT_NEAR(label.transform().forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(label.transform().up().y, 1.0f, 1e-5f);
    engine::Transform* found = nullptr;
    EXPECT_TRUE(CameraUtils::TryGetMainCameraTransform(found));
    EXPECT_EQ(found, &cameraObject.transform());
}

}  // namespace
