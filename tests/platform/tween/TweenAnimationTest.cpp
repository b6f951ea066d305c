/*
 * Checks that tween settings are read from JSON and that the component built on them plays and
 * obeys its controls. The reader fills a settings struct and collects the names it does not know
 * in an error text. The component turns its settings into a tween when its object is enabled, so
 * they must be in place before that.
 */
#include "platform/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include "platform/json/Json.h"

#include "platform/runtime/GameObject.h"
#include "TweenTestSupport.h"

namespace {

using namespace engine;
using tweentest::TweenTest;

TEST(TweenAnimationSettingsTest, ReadsDesignerDataAndReportsBadNames) {
    tween::TweenAnimationSettings s;
    std::string error;
    EXPECT_TRUE(tween::ReadTweenAnimationSettings(
        nlohmann::json::parse(R"({"kind": "Scale", "endValue": 2, "duration": 0.5, "ease": "OutBack",
                                  "loops": -1, "loopType": "Yoyo", "autoPlay": false})"),
        s, &error))
        << error;
    EXPECT_EQ(s.kind, tween::TweenAnimationKind::Scale);
    EXPECT_EQ(s.endValue, Vector3(2.0f));
    EXPECT_EQ(s.ease, tween::Ease::OutBack);
    EXPECT_EQ(s.loopType, tween::LoopType::Yoyo);
    EXPECT_FALSE(s.autoPlay);

    tween::TweenAnimationSettings bad;
    // One bad name does not stop the reading: both are reported, the valid duration is still
    // taken, and the ease keeps its default.
    EXPECT_FALSE(tween::ReadTweenAnimationSettings(
        nlohmann::json::parse(R"({"kind": "Wobble", "ease": "OutSideways", "duration": 3})"), bad, &error));
    EXPECT_NE(error.find("unknown tween animation kind 'Wobble'"), std::string::npos);
    EXPECT_NE(error.find("unknown ease 'OutSideways'"), std::string::npos);
    EXPECT_FLOAT_EQ(bad.duration, 3.0f);
    EXPECT_EQ(bad.ease, tween::Ease::OutQuad);
}

TEST_F(TweenTest, TweenAnimationPlaysOnEnableAndIsControlled) {
    GameObject& go = CreateObject("bobbing");
    // Inactive while the component is added and set up, so that SetActive(true) below starts it
    // with the finished settings.
    go.SetActive(false);
    auto& anim = go.AddComponent<tween::TweenAnimation>();
    anim.settings.kind = tween::TweenAnimationKind::LocalMove;
    anim.settings.endValue = Vector3(0, 4, 0);
    anim.settings.ease = tween::Ease::Linear;
    anim.settings.relative = true;
    go.transform().SetLocalPosition(Vector3(1, 0, 0));
    go.SetActive(true);
    StepFrames(3);
    EXPECT_NEAR(go.transform().localPosition().y, 2.0f, 1e-4f);
    anim.Rewind();
    EXPECT_NEAR(go.transform().localPosition().y, 0.0f, 1e-4f);
    StepFrames(2);
    EXPECT_NEAR(go.transform().localPosition().y, 0.0f, 1e-4f);
    anim.Play();
    // The rewound tween has already started, so both frames count: 0.5 s of 1 s, half of 4.
    StepFrames(2);
    EXPECT_NEAR(go.transform().localPosition().y, 2.0f, 1e-4f);
    anim.Kill();
    EXPECT_FALSE(anim.tween().IsActive());
    // The killed tween left y at 2, and the new relative one starts from there: 2 + 4 = 6.
    anim.Restart();  // made anew
    StepFrames(5);
    EXPECT_NEAR(go.transform().localPosition().y, 6.0f, 1e-4f);
    EXPECT_EQ(go.transform().localPosition().x, 1.0f);
}

}  // namespace
