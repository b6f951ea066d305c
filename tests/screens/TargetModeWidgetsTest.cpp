#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"
#include "screens/TargetModeHeightMeter.h"
#include "screens/TargetModeScoreIndicator.h"
#include "tests/race/RaceFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The target-course HUD against a race run from "GO!".
class TargetModeWidgetsTest : public race_testing::RaceFixture {
protected:
    engine::Transform& Body() const { return playerParts.racer->GetCharRigidController()->transform(); }
};

// The meter's middle is the start height and its bottom the "gameOver" floor: the caret sits at
// the body's height scaled by half the meter over the floor's depth.
TEST_F(TargetModeWidgetsTest, TheHeightMeterCaretFollowsThePlayersHeight) {
    GameObject& floor = CreateObject("Floor");
    floor.SetTag("gameOver");
    floor.transform().SetPosition(Vector3(0.0f, -50.0f, 0.0f));
    GameObject& meterObject = CreateObject("HeightMeter");
    meterObject.AddComponent<engine::ui::RectTransform>().SetSizeDelta(engine::Vector2(20.0f, 400.0f));
    GameObject& caretObject = CreateObject("Caret", &meterObject.transform());
    auto& caret = caretObject.AddComponent<engine::ui::RectTransform>();
    caret.SetAnchoredPosition(engine::Vector2(12.0f, 0.0f));
    auto& meter = meterObject.AddComponent<Marquel::UI::View::TargetModeHeightMeter>();
    meter.caret = &caret;

    StartRace();
    EXPECT_FLOAT_EQ(meter.rectHalfHeight, 200.0f);
    EXPECT_FLOAT_EQ(meter.ratio, 4.0f);
    for (int i = 0; i < 5; ++i) {
        StepFrames(7);
        EXPECT_FLOAT_EQ(caret.anchoredPosition().x, 12.0f);
        EXPECT_NEAR(caret.anchoredPosition().y, Body().position().y * 4.0f, 1e-3f);
    }
    meter.Hide();
    EXPECT_FALSE(meterObject.activeSelf());
    meter.Show();
    EXPECT_TRUE(meterObject.activeSelf());
}

// A score label ahead on the course shrinks as the player's camera comes nearer, always the square
// root of the distance, and keeps its rotation.
TEST_F(TargetModeWidgetsTest, TheScoreLabelScalesWithTheSquareRootOfTheCameraDistance) {
    GameObject& cameraObject = CreateObject("Camera", &Body());
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    cameraObject.transform().SetLocalPosition(Vector3(0.0f, 4.0f, -8.0f));
    GameObject& holder = CreateObject("Target");
    holder.transform().SetPosition(Vector3(0.0f, 2.0f, 0.8f * CourseLength()));
    holder.transform().SetLocalScale(Vector3(2.0f));
    GameObject& labelObject = CreateObject("Score", &holder.transform());
    labelObject.AddComponent<engine::render::TextMesh>();
    labelObject.transform().SetRotation(engine::Quat::Euler(Vector3(0.0f, 30.0f, 0.0f)));
    auto& label = labelObject.AddComponent<Marquel::UI::View::TargetModeScoreIndicator>();
    label.SetText("50");
    EXPECT_EQ(label.Text(), "50");

    StartRace();
    float previous = 1e9f;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1.0);
        const float d = glm::distance(cameraObject.transform().position(), labelObject.transform().position());
        // The holder doubles everything, so the label's own scale is half the wanted size.
        EXPECT_NEAR(labelObject.transform().lossyScale().x, std::sqrt(d), 1e-2f);
        EXPECT_NEAR(labelObject.transform().localScale().y, std::sqrt(d) / 2.0f, 1e-2f);
        EXPECT_LT(d, previous) << "the player rides towards the target";
        previous = d;
    }
    EXPECT_NEAR(labelObject.transform().eulerAngles().y, 30.0f, 1e-2f);
    label.Hide();
    EXPECT_FALSE(labelObject.activeSelf());
    EXPECT_FALSE(label.enabled());
    label.Show();
    EXPECT_TRUE(label.enabled());
}

}  // namespace
