/*
 * Runs tweens on UI properties by stepping frames and compares the values with those expected for
 * the elapsed time. One test covers several targets at once, including a shake and a destroyed
 * target; the other sends a tween through a slider's own rounding and change events.
 */
#include "UiTestSupport.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTweens.h"

namespace uitest {
namespace {

class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, ShortcutsDriveUiStateOverTime) {
    Image& image = Panel("Panel", {0, 0}, {100, 100});
    CanvasGroup& group = image.gameObject().AddComponent<CanvasGroup>();
    RectTransform& rt = image.rectTransform();
    group.SetAlpha(0.0f);
    // Linear easing keeps each value proportional to the elapsed time, so the halfway figures can
    // be computed directly.
    TweenFade(group, 1.0f, 1.0f).SetEase(tween::Ease::Linear);
    TweenAnchorPosX(rt, 200.0f, 1.0f).SetEase(tween::Ease::Linear);
    TweenFillAmount(image, 0.0f, 0.5f).SetEase(tween::Ease::Linear);
    TweenWidth(rt, 300.0f, 1.0f).SetEase(tween::Ease::Linear);
    // The first frame's tween pass starts them (time 0): after 30 frames, 29 have run.
    StepFrames(30);
    // t is about 0.483: alpha equals t, x is 96.7, and the fill has gone from 1 to about 0.033
    // because its tween lasts only half a second.
    const float t = 29.0f / 60.0f;
    EXPECT_NEAR(group.alpha(), t, 1e-4f);
    EXPECT_NEAR(rt.anchoredPosition().x, 200.0f * t, 1e-3f);
    EXPECT_NEAR(image.fillAmount(), 1.0f - t / 0.5f, 1e-4f);
    EXPECT_TRUE(tween::IsTweening(rt));
    // Brings the total to about 1.08 seconds, past the end of the one-second tweens.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(rt.size().x, 300.0f);
    EXPECT_FALSE(tween::IsTweening(rt));

    // A shake ends where it started; a destroyed target takes its tweens with it.
    ShakeAnchorPos(rt, 0.3f, 20.0f);
    StepSeconds(0.1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 200.0f);
    TweenColor(image, Color(1, 0, 0, 1), 1.0f);
    EXPECT_TRUE(tween::IsTweening(image));
    // The colour tween is still running here; the frames after this must not log an error about
    // its lost target.
    Object::Destroy(image.gameObject());
    StepFrames(2);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(UiTweensTest, SliderValueGoesThroughTheSlidersRules) {
    RectTransform& rt = Rect("Progress", {0, 0}, {200, 20});
    Slider& slider = rt.gameObject().AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    int changes = 0;
    Subscription s = slider.onValueChanged.Subscribe([&](float) { ++changes; });
    TweenValue(slider, 4.0f, 1.0f).SetEase(tween::Ease::Linear);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    // The tween passes through fractions, but the slider rounds them and reports only a changed
    // result: 1, 2, 3 and 4.
    EXPECT_EQ(changes, 4);  // whole numbers: one event per step
}

}  // namespace
}  // namespace uitest
