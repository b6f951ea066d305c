/*
 * Drives buttons with simulated pointer events and checks their scale, sound, vibration and click
 * reports. SetUp provides the sound and haptic managers and loads the settings, and MakeButton
 * assembles a button that the test may still change before its first frame. Feedback is read
 * directly after the pointer event, since it comes in the same call, while scale is read after
 * stepping time. The remaining cases cover a locked button, a drag inside a scroll view and a
 * looping animation on the same object.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/haptic/HapticManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/testing/UiDriver.h"
#include "race/GameManager.h"
#include "tests/core/SoundEffectsFixture.h"
#include "tests/ui/MenuFixture.h"
#include "ui/animation/UIScalingAnimation.h"
#include "ui/button/UIButtonView.h"

namespace {

using Trevant::Common::View::UIButtonView;
using Trevant::Common::View::UIButtonViewSettings;
using engine::ui::UiDriver;
using engine::Vector2;

// A button with press feedback on the canvas, with sound, vibration and a click counter.
class UIButtonViewTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        core_testing::AddSoundEffects(*this, "click", SFXAudioType::buttonClick);
        engine::GameObject& gameObject = CreateObject("GameManager");
        auto& haptics = gameObject.AddComponent<Haptic::HapticManager>();
        // The list is replaced by a single entry for the button event, of the Selection type that
        // Vibrations counts.
        haptics._hapticsSettings._haptics = {
            Haptic::HapticData(Haptic::HapticEvent::ButtonUI, false, 0.0f, HapticTypes::Selection)};
        // The haptic manager is handed to the game manager here, as both sit on the same object
        // and the reference is set by hand.
        gameObject.AddComponent<GameManager>()._hapticManager = &haptics;
        settings = UIButtonViewSettings::Load();
    }

    // Steps no frame, so the caller can still clear the settings, add a lock or disable the button
    // before the view starts. Callers step one frame before they send pointer events.
    UIButtonView& MakeButton(std::string_view name, engine::GameObject& parent, Vector2 position) {
        engine::GameObject& object = Trevant::UISystem::Building::UiObject(name, &parent);
        auto* rect = object.GetComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta(Vector2(300.0f, 120.0f));
        rect->SetAnchoredPosition(position);
        object.AddComponent<engine::ui::Image>();
        engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
        // The subscription is kept in the fixture, so clicks on buttons made by this method are
        // counted together for the length of the test.
        clickSubscriptions.push_back(button.onClick.Subscribe([this] { ++clicks; }));
        UIButtonView& view = object.AddComponent<UIButtonView>();
        view.Settings = settings;
        return view;
    }
    UIButtonView& MakeButton(std::string_view name) { return MakeButton(name, *root, Vector2(0.0f)); }

    // Computed anew on each call, so the result follows a button that has moved since. A test that
    // needs a fixed point has to store it.
    static Vector2 Centre(const UIButtonView& view) { return UiDriver::State(view.gameObject()).screenCenter; }
    static float Scale(const UIButtonView& view) { return view.transform().localScale().x; }
    // Counts whatever was played, not just the click sound, so a result of 0 means silence.
    int Sounds() const { return static_cast<int>(engine::audio::AudioSystem::Current().playLog().size()); }
    int Vibrations() { return world().Service<engine::device::Haptics>().Count(HapticTypes::Selection); }

    std::shared_ptr<const UIButtonViewSettings> settings;
    int clicks = 0;
    std::vector<engine::Subscription> clickSubscriptions;
};

TEST_F(UIButtonViewTest, PressAndReleaseInsideShrinkBounceAndGiveOneSoundAndVibration) {
    UIButtonView& button = MakeButton("Play");
    StepFrames(1);
    // The designer's padding widens the hit area.
    EXPECT_EQ(button.GetComponent<engine::ui::Image>()->raycastPadding(), settings->RaycastPadding);
    UiDriver::PointerDown(Centre(button));
    // Enough for the shrink to reach its end at 0.9 while the pointer is still held.
    StepSeconds(0.2);
    EXPECT_NEAR(Scale(button), 0.9f, 1e-4f);
    UiDriver::PointerUp(Centre(button));
    // No frame is stepped after the release: the click, the sound and the vibration have all been
    // given by the time PointerUp returns.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    // The bounce goes past the rest size first: near its peak of 1.1 after 0.15 seconds, and
    // exactly back at 1 after 0.35.
    StepSeconds(0.15);
    EXPECT_NEAR(Scale(button), 1.1f, 0.01f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    EXPECT_FALSE(button.IsPointerDown());
}

TEST_F(UIButtonViewTest, ReleasingOutsideBouncesWithoutFeedback) {
    UIButtonView& button = MakeButton("Play");
    StepFrames(1);
    UiDriver::PointerDown(Centre(button));
    // The button is 120 high, so its edge is 60 from the centre and a move of 400 ends well
    // outside it.
    UiDriver::PointerMove(Centre(button) + Vector2(0.0f, 400.0f));
    UiDriver::PointerUp(Centre(button) + Vector2(0.0f, 400.0f));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);
    // The press is over even though the release missed the button, and the shrink is undone below.
    EXPECT_FALSE(button.IsPointerDown());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(UIButtonViewTest, AToggleThatIsOnOrAButtonWithoutSettingsGivesNoFeedback) {
    engine::GameObject& object = Trevant::UISystem::Building::UiObject("Tab", root);
    object.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(Vector2(200.0f));
    object.AddComponent<engine::ui::Image>();
    // Switched on before the view is added, so the view sees a tab that is already selected.
    object.AddComponent<engine::ui::Toggle>().SetIsOn(true);
    UIButtonView& tab = object.AddComponent<UIButtonView>();
    tab.Settings = settings;
    UIButtonView& bare = MakeButton("Bare", *root, Vector2(0.0f, 500.0f));
    // MakeButton has assigned the shared settings; they are taken away before the first frame, at
    // which the view starts.
    bare.Settings = nullptr;
    StepFrames(1);
    for (UIButtonView* view : {&tab, &bare}) {
        UiDriver::Click(view->gameObject());
        StepSeconds(0.5);
        // Neither view may be left shrunk or pressed. The sound and vibration checks after the
        // loop cover both clicks together.
        EXPECT_FLOAT_EQ(Scale(*view), 1.0f);
        EXPECT_FALSE(view->IsPointerDown());
    }
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UIButtonView Bare: No settings assigned!"));
}

TEST_F(UIButtonViewTest, ALockedButtonShakesItsLockAndReportsTheClick) {
    UIButtonView& locked = MakeButton("Locked");
    engine::GameObject& lockObject = Trevant::UISystem::Building::UiObject("Lock", &locked.gameObject());
    lockObject.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(Vector2(100.0f, 20.0f));
    locked.Lock = lockObject.GetComponent<engine::ui::RectTransform>();
    // A button that is not interactable is what counts as locked here. The Lock reference only
    // says what to shake.
    locked.GetComponent<engine::ui::Button>()->SetInteractable(false);
    UIButtonView& plain = MakeButton("NoLock", *root, Vector2(0.0f, 500.0f));
    plain.GetComponent<engine::ui::Button>()->SetInteractable(false);
    int lockedClicks = 0;
    engine::Subscription s1 = locked.OnLockedClick.Subscribe([&] { ++lockedClicks; });
    engine::Subscription s2 = plain.OnLockedClick.Subscribe([&] { ++lockedClicks; });
    StepFrames(1);
    // Taken after the first frame and before the press, as the position the swing is measured
    // against and must return to.
    const engine::Vector3 rest = lockObject.transform().localPosition();

    UiDriver::PointerDown(Centre(locked));
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(locked), 1.0f) << "a locked button does not shrink";
    UiDriver::PointerUp(Centre(locked));
    // The locked click comes with a vibration but no sound, and the ordinary click handler is not
    // called.
    EXPECT_EQ(lockedClicks, 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(clicks, 0);
    // The lock swings sideways about where it rests, then stops exactly there.
    float farthest = 0.0f;
    // Sampled frame by frame, because the swing passes through its rest position and a single
    // reading could miss it. The height must not change in any of the frames.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        farthest = std::max(farthest, std::abs(lockObject.transform().localPosition().x - rest.x));
        EXPECT_FLOAT_EQ(lockObject.transform().localPosition().y, rest.y);
    }
    // The swing has to be visible, more than 3, but stay within 10; the small addition allows for
    // float rounding.
    EXPECT_GT(farthest, 3.0f);
    EXPECT_LE(farthest, 10.0f + 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(lockObject.transform().localPosition(), rest);

    // Without a lock nothing happens.
    UiDriver::Click(plain.gameObject());
    // Both counts still stand at 1 from the first button: without a Lock the click is neither
    // reported nor felt.
    EXPECT_EQ(lockedClicks, 1);
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(UIButtonViewTest, ADragStartedOnAButtonScrollsTheScrollView) {
    engine::GameObject& view = Trevant::UISystem::Building::UiObject("Scroll", root);
    view.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(Vector2(400.0f));
    view.AddComponent<engine::ui::Image>();
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    engine::GameObject& contentObject = Trevant::UISystem::Building::UiObject("Content", &view);
    auto& content = *contentObject.GetComponent<engine::ui::RectTransform>();
    // The content is stretched across the width and hung from the top edge. With its pivot at the
    // top too, its anchored y is 0 at the start and grows as the list is scrolled up.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetSizeDelta(Vector2(0.0f, 1000.0f));
    content.SetAnchoredPosition(Vector2(0.0f));
    scroll.SetContent(&content);
    scroll.horizontal = false;
    // Clamped keeps the content within its range: 1000 of content in a view of 400 leaves 600 to
    // scroll, so the 250 reached below is not cut off.
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    // A row near the top of the list.
    UIButtonView& row = MakeButton("Row", contentObject, Vector2(0.0f, -100.0f));
    // Anchored to the top of the content, the position of -100 given above means 100 below the
    // list's upper edge.
    row.GetComponent<engine::ui::RectTransform>()->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    StepFrames(1);

    // 300 pixels up in steps of 50.
    const Vector2 from = Centre(row);
    UiDriver::PointerDown(from);
    UiDriver::PointerMove(from + Vector2(0.0f, 50.0f));
    // The first drag event ends the press: the button bounces back.
    EXPECT_FALSE(row.IsPointerDown());
    for (int step = 2; step <= 6; ++step) UiDriver::PointerMove(from + Vector2(0.0f, 50.0f * static_cast<float>(step)));
    UiDriver::PointerUp(from + Vector2(0.0f, 300.0f));
    // The pointer moves 300 in all, but the first step of 50 only starts the drag, so the list
    // follows for 300 - 50 = 250.
    EXPECT_NEAR(content.anchoredPosition().y, 250.0f, 1e-3f) << "the list follows from the drag threshold on";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(row), 1.0f);
}

TEST_F(UIButtonViewTest, ALoopingAnimationPausesFromPressToTheEndOfTheBounce) {
    UIButtonView& button = MakeButton("Pulse");
    auto& pulse = button.gameObject().AddComponent<Trevant::Common::Animation::UIScalingAnimation>();
    StepFrames(1);
    // Lets the pulse grow the button, so that the drop back to 1 at the press can be told apart
    // from a button that never moved.
    StepSeconds(0.5);
    EXPECT_GT(Scale(button), 1.0f);
    UiDriver::PointerDown(Centre(button));
    // The pulse stopped and put the scale back before the shrink began.
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(Scale(button), 0.9f, 1e-4f);
    UiDriver::PointerUp(Centre(button));
    // Still within the time of the bounce, where the scale may not exceed its peak of 1.1. A pulse
    // running on top of it could push the scale higher.
    StepSeconds(0.29);
    EXPECT_LE(Scale(button), 1.1f + 1e-3f);
    StepSeconds(0.1);
    // The bounce has ended: the pulse runs again from the rest scale.
    EXPECT_TRUE(engine::tween::IsTweening(button.transform()));
    // A finished bounce would rest at 1, so a scale above 1.05 shows that it is the pulse that is
    // moving the button again.
    StepSeconds(0.5);
    EXPECT_GT(Scale(button), 1.05f);
    (void)pulse;
}

}  // namespace
