/*
 * Tests looping UI animations: how each moves over time, how it starts and stops with its element,
 * and how a stopped one returns to its rest pose. Element builds an inactive object so a case can
 * set fields and pose first; activating it starts the animation. The cases step time and compare
 * the pose with values worked out from rest, offset and elapsed time. Fields a case leaves alone
 * keep the component's defaults, so the expected numbers depend on those too.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "ui/animation/PlayUIShinyOnEnable.h"
#include "ui/animation/UIFlashingAnimation.h"
#include "ui/animation/UIFloatingAnimation.h"
#include "ui/animation/UIRotatingAnimation.h"
#include "ui/animation/UIScalingAnimation.h"
#include "ui/animation/UIShakingAnimation.h"

namespace {

using namespace Trevant::Common::Animation;
using engine::Vector3;

class LoopingAnimationsTest : public engine::testing::WorldTest {
protected:
    // An element resting at a pose of its own, with the animation added while it is inactive
    // so its settings are in place before it is created.
    template <class A>
    A& Element(const Vector3& position = Vector3(5.0f, 7.0f, 0.0f)) {
        engine::GameObject& object = CreateObject("Element");
        object.SetActive(false);
        object.transform().SetLocalPosition(position);
        return object.AddComponent<A>();
    }
    // The farthest a value strays from `rest` over `seconds`, frame by frame.
    template <class F>
    float Farthest(double seconds, F value, float rest) {
        float farthest = 0.0f;
        // Sampled at 60 frames a second, since a single long step would show only the pose at its
        // end. Rounding keeps a product just under a whole number from losing a frame: 2.45 s are
        // 147 frames.
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            farthest = std::max(farthest, std::abs(value() - rest));
        }
        return farthest;
    }
    // Euler angles can come back as 0 to 360, so one past 180 is folded below zero: 340 becomes
    // -20 and compares directly with a rest angle.
    static float AngleZ(const engine::Transform& t) {
        float z = t.localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

// After the 0.5 s delay x goes from 5 to 15 by 1.5 s and is back by 2.5 s. Disabling 0.3 s into
// the next swing must restore the start and end the tween.
TEST_F(LoopingAnimationsTest, FloatingMovesByItsOffsetAndBackAndStopsAtItsStart) {
    auto& floating = Element<UIFloatingAnimation>();
    floating.axis = FloatAxis::X;
    floating.initialDelay = 0.5f;
    floating.gameObject().SetActive(true);
    engine::Transform& t = floating.transform();
    StepSeconds(0.45);
    EXPECT_EQ(t.localPosition(), Vector3(5.0f, 7.0f, 0.0f)) << "still during the delay";
    StepSeconds(1.05);
    EXPECT_NEAR(t.localPosition().x, 15.0f, 0.05f);
    EXPECT_FLOAT_EQ(t.localPosition().y, 7.0f);
    StepSeconds(1.0);
    EXPECT_NEAR(t.localPosition().x, 5.0f, 0.05f);
    StepSeconds(0.3);
    floating.gameObject().SetActive(false);
    EXPECT_EQ(t.localPosition(), Vector3(5.0f, 7.0f, 0.0f));
    EXPECT_FALSE(engine::tween::IsTweening(t));
}

// The swing is the rest angle plus or minus the offset, 10 - 30 = -20 and 10 + 30 = 40, with a
// second for each way.
TEST_F(LoopingAnimationsTest, RotatingSwingsEitherSideOfItsRestAngle) {
    auto& rotating = Element<UIRotatingAnimation>();
    rotating.angleOffset = 30.0f;
    rotating.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 10.0f));
    rotating.gameObject().SetActive(true);
    engine::Transform& t = rotating.transform();
    StepFrames(2);
    EXPECT_NEAR(AngleZ(t), -20.0f, 1.0f) << "set to the low side first";
    StepSeconds(1.0);
    EXPECT_NEAR(AngleZ(t), 40.0f, 0.5f);
    StepSeconds(1.0);
    EXPECT_NEAR(AngleZ(t), -20.0f, 0.5f);
    rotating.gameObject().SetActive(false);
    EXPECT_NEAR(AngleZ(t), 10.0f, 1e-3f);
}

// The first span ends at 2.45 s, just before the first shake; the second ends at 3.15 s, past the
// burst's end at 2.5 + 3 x 0.2 = 3.1 s. The next interval counts from that end, so the element
// rests until 5.6 s, and the 0.25 s step taken at 5.55 s lands within the second burst.
TEST_F(LoopingAnimationsTest, ShakingWaitsThenShakesThreeTimesAndStopsAtRest) {
    auto& shaking = Element<UIShakingAnimation>();
    shaking.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 5.0f));
    shaking.gameObject().SetActive(true);
    engine::Transform& t = shaking.transform();
    auto angle = [&t] { return AngleZ(t); };
    EXPECT_NEAR(Farthest(2.45, angle, 5.0f), 0.0f, 1e-4f) << "still through the interval";
    // Three shakes of 0.2 s from 2.5 s on.
    const float swing = Farthest(0.7, angle, 5.0f);
    EXPECT_GT(swing, 2.0f);
    EXPECT_LE(swing, 10.0f + 1e-3f);
    EXPECT_NEAR(Farthest(2.4, angle, 5.0f), 0.0f, 1e-4f) << "still again after three shakes";
    // Stopping in the middle of a shake leaves it at rest for good.
    StepSeconds(0.25);
    shaking.gameObject().SetActive(false);
    EXPECT_NEAR(angle(), 5.0f, 1e-3f);
    EXPECT_NEAR(Farthest(3.0, angle, 5.0f), 0.0f, 1e-4f);
}

// Green tells how far the flash has come, being 0 in red and 1 in white. The two animations share
// one object, and each puts back its own part, colour or scale, both on disable and on Stop.
TEST_F(LoopingAnimationsTest, FlashingAndScalingReturnToRestWhenDisabled) {
    auto& flashing = Element<UIFlashingAnimation>();
    auto& image = flashing.gameObject().AddComponent<engine::ui::Image>();
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Colour and scale are set while the object is inactive, so they are the rest state the
    // animations return to.
    image.SetColor(red);
    auto& scaling = flashing.gameObject().AddComponent<UIScalingAnimation>();
    flashing.transform().SetLocalScale(Vector3(2.0f));
    flashing.gameObject().SetActive(true);
    StepSeconds(0.5);
    EXPECT_NEAR(image.color().g, 1.0f, 0.02f) << "white at half the duration";
    StepSeconds(0.5);
    EXPECT_NEAR(image.color().g, 0.0f, 0.02f);
    // The pulse aims at an absolute scale, not a multiple of the rest one.
    EXPECT_NEAR(scaling.transform().localScale().x, 1.2f, 0.01f);
    StepSeconds(0.3);
    flashing.gameObject().SetActive(false);
    EXPECT_EQ(image.color(), red);
    EXPECT_EQ(scaling.transform().localScale(), Vector3(2.0f));
    // Enabled again, both run again.
    flashing.gameObject().SetActive(true);
    StepSeconds(0.5);
    EXPECT_GT(image.color().g, 0.5f);
    // The pulse heads from the rest scale of 2 down to 1.2, so anything under 2 means it is
    // running again.
    EXPECT_LT(scaling.transform().localScale().x, 2.0f);
    scaling.Stop();
    flashing.Stop();
    EXPECT_EQ(image.color(), red);
    EXPECT_EQ(scaling.transform().localScale(), Vector3(2.0f));
}

// Disabled at 0.3 s, the element is inactive when its 1 s delay ends, and the tween starts all the
// same. Disabling ends a float that is already moving, not one still waiting.
TEST_F(LoopingAnimationsTest, AStartWaitingOnItsDelayIsNotCancelledByDisabling) {
    auto& floating = Element<UIFloatingAnimation>();
    floating.initialDelay = 1.0f;
    floating.gameObject().SetActive(true);
    StepSeconds(0.3);
    floating.gameObject().SetActive(false);
    StepSeconds(1.0);
    EXPECT_TRUE(engine::tween::IsTweening(floating.transform()));
    // A rotating element that plays on start is not stopped by disabling either.
    auto& rotating = Element<UIRotatingAnimation>();
    // The trigger decides whether disabling matters: with the default one it ends the swing and
    // restores the angle, while with OnStart the tween outlives it.
    rotating.playTrigger = PlayTrigger::OnStart;
    rotating.gameObject().SetActive(true);
    StepSeconds(0.2);
    rotating.gameObject().SetActive(false);
    EXPECT_TRUE(engine::tween::IsTweening(rotating.transform()));
}

TEST_F(LoopingAnimationsTest, TheShineSweepsFromTheStartEachTimeItsElementShows) {
    engine::GameObject& object = CreateObject("Badge");
    auto& shine = object.AddComponent<engine::ui::ShineEffect>();
    object.SetActive(false);
    // Added while the object is inactive, so uIShiny is set before the first enable needs it.
    object.AddComponent<PlayUIShinyOnEnable>().uIShiny = &shine;
    object.SetActive(true);
    EXPECT_TRUE(shine.IsPlaying());
    StepSeconds(0.5);
    EXPECT_GT(shine.location(), 0.3f);
    object.SetActive(false);
    object.SetActive(true);
    // The location had passed 0.3, so 0 here means the sweep restarted instead of resuming.
    EXPECT_FLOAT_EQ(shine.location(), 0.0f);
    EXPECT_TRUE(shine.IsPlaying());
}

}  // namespace
