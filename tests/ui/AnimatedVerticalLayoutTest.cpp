/*
 * Exercises a vertical list that creates items from templates, slides them to their places, hides
 * them and keeps hidden ones in a pool per kind. A new item enters at one end, the limit pushes
 * out the item at the other, and an item's animator reports the end of its hide so that the layout
 * can take it back. Time is stepped by hand, so positions are checked at the start, in the middle
 * or at the end of a slide. Further tests cover the slide animator, the effects that grow with a
 * burst, and the haptics played from an effect value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/haptic/HapticManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/device/Haptics.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "ui/layout/AnimatedLayoutItemAnimator.h"
#include "ui/layout/AnimatedVerticalLayout.h"
#include "ui/layout/SlideLayoutItemAnimator.h"

namespace {

enum class Kind { A, B };

class Toast : public engine::Component {};

// Counts the burst lengths it is played at.
class RecordingEffect : public SequentialEffectController {
public:
    // Values in the order they were played, so a test can compare a whole burst at once.
    std::vector<float> played;

protected:
    void PlayEffect(float effectValue) override { played.push_back(effectValue); }
};

using Layout = AnimatedVerticalLayout<Kind, Toast>;

class AnimatedVerticalLayoutTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::GameObject& root = CreateObject("Layout");
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Later numbers depend on this size: the height of 400 enters the positions of bottom
        // stacking and the slide out to the top, the width of 600 is where a slide from the right
        // begins.
        rect.SetSizeDelta({600.0f, 400.0f});
        layout = &root.AddComponent<Layout>();
    }

    // Builds an object for the layout to make items from. The height drives the stacking
    // arithmetic. The persistent flag set here sits on the animator and is separate from the one
    // passed to AddNewItem, so a test that wants a persistent item sets both.
    engine::GameObject& MakeTemplate(const std::string& name, float height, bool withAnimator = true,
                                     bool persistent = false) {
        engine::GameObject& t = CreateObject(name);
        auto& rect = t.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({200.0f, height});
        t.AddComponent<Toast>();
        if (withAnimator) t.AddComponent<AnimatedLayoutItemAnimator>()._isPersistent = persistent;
        return t;
    }

    // Dereferences without a check, so it is meant for items whose template carries this animator;
    // the slide animator's items need their own lookup.
    static AnimatedLayoutItemAnimator& AnimatorOf(engine::GameObject* item) {
        return *item->GetComponent<AnimatedLayoutItemAnimator>();
    }
    // Measured from the layout's top edge to the item's centre, negative downwards: a 50-high item
    // at the very top reads -25.
    static float Y(engine::GameObject* item) {
        return item->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
    }
    // Runs from the top of the layout to the bottom in both stacking modes, so the newest item
    // comes first when stacking at the top and last when stacking at the bottom.
    std::vector<engine::GameObject*> Listed() const {
        std::vector<engine::GameObject*> list;
        for (const auto& e : layout->ActiveItems) list.push_back(&e.element->gameObject());
        return list;
    }

    Layout* layout = nullptr;
};

TEST_F(AnimatedVerticalLayoutTest, ASixthItemPushesOutTheOldestAndTheOthersSlideDown) {
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    std::vector<engine::GameObject*> items;
    // Five items fit the default limit, so none of these calls pushes anything out.
    for (int i = 0; i < 5; ++i) items.push_back(layout->AddNewItem(toast, Kind::A, false));
    EXPECT_EQ(items[0]->name(), "Toast1");
    EXPECT_EQ(items[4]->name(), "Toast5");
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{items[4], items[3], items[2], items[1], items[0]}));

    engine::GameObject* sixth = layout->AddNewItem(toast, Kind::A, false);
    // The bottom-most (oldest) leaves the list at once and hides; the new one shows at the top.
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{sixth, items[4], items[3], items[2], items[1]}));
    EXPECT_TRUE(AnimatorOf(items[0]).IsHiding());
    EXPECT_FLOAT_EQ(Y(sixth), -25.0f);
    EXPECT_FLOAT_EQ(Y(items[4]), -25.0f);  // still where it was; it slides over 0.5 s
    StepSeconds(0.6);
    // An item of 50 plus a gap of 10 makes places 60 apart: the second is at -25 - 60 = -85 and
    // the fifth at -25 - 4 * 60 = -265.
    EXPECT_FLOAT_EQ(Y(items[4]), -85.0f);
    EXPECT_FLOAT_EQ(Y(items[1]), -265.0f);

    // The hidden item goes back to its pool when its hide animation ends, and is reused.
    AnimatorOf(items[0]).OnComplete();
    EXPECT_FALSE(items[0]->activeSelf());
    EXPECT_EQ(layout->PooledCount(Kind::A), 1u);
    engine::GameObject* reused = layout->AddNewItem(toast, Kind::A, false);
    EXPECT_EQ(reused, items[0]);
    EXPECT_TRUE(reused->activeSelf());
    // Seven requests but six objects: the one served from the pool kept its old name and did not
    // advance the counter.
    EXPECT_EQ(layout->Counter(), 6);
}

TEST_F(AnimatedVerticalLayoutTest, TargetsStackItemsByHeightPivotAndSpacing) {
    engine::GameObject& small = MakeTemplate("Small", 50.0f);
    engine::GameObject& big = MakeTemplate("Big", 100.0f);
    engine::GameObject* s = layout->AddNewItem(small, Kind::A, false);
    engine::GameObject* b = layout->AddNewItem(big, Kind::B, false);
    StepSeconds(0.6);
    // The newer, 100-high item is on top with its centre at -50. The small one follows at 100 + 10
    // + 25 = 135 below the edge, so its own height counts by half and the height above it in full.
    EXPECT_FLOAT_EQ(Y(b), -50.0f);
    EXPECT_FLOAT_EQ(Y(s), -135.0f);
}

TEST_F(AnimatedVerticalLayoutTest, BottomStacksFromTheLowerEdgeAndPushesOutTheTopMost) {
    layout->newItemPosition = Layout::NewItemPosition::Bottom;
    layout->maxItems = 2;
    engine::GameObject& toast = MakeTemplate("Toast", 100.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    // The stack's upper edge lies at content height minus layout height, 100 - 400 = -300, and the
    // centre is half an item lower at -350. The item thus rests on the lower edge at -400.
    EXPECT_FLOAT_EQ(Y(first), 100.0f - 400.0f - 50.0f);
    engine::GameObject* second = layout->AddNewItem(toast, Kind::A, false);
    engine::GameObject* third = layout->AddNewItem(toast, Kind::A, false);
    EXPECT_TRUE(AnimatorOf(first).IsHiding());
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{second, third}));
    // Content is now 100 + 10 + 100 = 210, which puts the upper edge at -190. The third item lies
    // 110 + 50 further down, again at -350, so a newcomer of this height always enters at the same
    // spot. The item pushed out no longer counts towards the content.
    EXPECT_FLOAT_EQ(Y(third), 210.0f - 400.0f - 110.0f - 50.0f);
}

TEST_F(AnimatedVerticalLayoutTest, APersistentKindIsOneObjectListedOnceAndReShown) {
    engine::GameObject& toast = MakeTemplate("Counter", 50.0f, true, true);
    engine::GameObject& other = MakeTemplate("Other", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, true);
    layout->AddNewItem(other, Kind::B, false);
    engine::GameObject* again = layout->AddNewItem(toast, Kind::A, true);
    // The second request returns the existing object and moves it to the front. It takes no new
    // number either, so the counter stays at 2 for the two objects made.
    EXPECT_EQ(first, again);
    ASSERT_EQ(layout->ActiveItems.size(), 2u);
    EXPECT_EQ(&layout->ActiveItems.front().element->gameObject(), first);
    EXPECT_EQ(layout->Counter(), 2);
}

TEST_F(AnimatedVerticalLayoutTest, ATemplateWithoutAnAnimatorIsRefused) {
    engine::GameObject& bare = MakeTemplate("Bare", 50.0f, false);
    // A refused template yields null and leaves the list untouched, so a caller has to check the
    // result before using it. Both the error about the template and the warning about the
    // discarded item are logged.
    EXPECT_EQ(layout->AddNewItem(bare, Kind::A, false), nullptr);
    EXPECT_TRUE(layout->ActiveItems.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The template must have a RectTransform and a component "
                                                        "implementing ILayoutItemAnimator."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Returned item has no ILayoutItemAnimator component. Destroying it."));
}

TEST_F(AnimatedVerticalLayoutTest, ClearDestroysItemsAndPoolsButTheNameCounterGoesOn) {
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    engine::GameObject* second = layout->AddNewItem(toast, Kind::A, false);
    // Hides the first item and ends the hide by hand, so that Clear meets one pooled and one
    // listed item and has to destroy both.
    AnimatorOf(first).AnimateOut(*first->GetComponent<engine::ui::RectTransform>());
    AnimatorOf(first).OnComplete();  // pooled, detached
    // These handles turn false once their objects are destroyed, which the raw pointers cannot
    // show. First and second must not be dereferenced after Clear.
    const engine::Ref<engine::GameObject> pooled(first), listed(second);
    layout->Clear();
    StepFrames(1);
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(layout->ActiveItems.empty());
    // Two names were given out before Clear, so the next is number 3 although the layout is empty.
    EXPECT_EQ(layout->AddNewItem(toast, Kind::A, false)->name(), "Toast3");
}

TEST_F(AnimatedVerticalLayoutTest, EffectsPlayTheLengthOfTheBurst) {
    auto& effect = layout->gameObject().AddComponent<RecordingEffect>();
    // The first pair holds the values at the two ends, the second pair the burst lengths they
    // belong to: 1.0 at one item, rising to 1.6 at four.
    effect._config = {1.0f, 1.6f, 1, 4};
    layout->_effects.emplace_back(&effect);
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    layout->AddNewItem(toast, Kind::A, false);
    // The burst length is the number of listed items: one gives 1.0, two give 1.0 + 0.6 * 1 / 3 =
    // 1.2.
    EXPECT_EQ(effect.played, (std::vector<float>{1.0f, 1.2f}));
    // Once the list holds a single item again the burst restarts.
    layout->ActiveItems.clear();
    (void)first;
    layout->AddNewItem(toast, Kind::A, false);
    EXPECT_FLOAT_EQ(effect.played.back(), 1.0f);

    // Between the ends the value is linear: length 3 gives 1.0 + 0.6 * 2 / 3 = 1.4. Past the upper
    // length it stays at 1.6. With both lengths equal there is no range to divide by, and the
    // first value is returned even for length 5.
    const struct {
        SequenceEffectConfig config;
        int length;
        float value;
    } cases[] = {{{1.0f, 1.6f, 1, 4}, 3, 1.4f}, {{1.0f, 1.6f, 1, 4}, 4, 1.6f}, {{1.0f, 1.6f, 1, 4}, 7, 1.6f},
                 {{1.0f, 1.6f, 2, 2}, 5, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(c.config.GetEffectValue(c.length), c.value, 1e-5f) << c.length;
}

TEST_F(AnimatedVerticalLayoutTest, TheItemAnimatorHidesAfterItsVisibilityTimeAndOnce) {
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    // Set on the template before the item is made, because the item takes its settings from there.
    toast.GetComponent<AnimatedLayoutItemAnimator>()->_visibilityDuration = 3.0f;
    engine::GameObject* item = layout->AddNewItem(toast, Kind::A, false);
    AnimatedLayoutItemAnimator& animator = AnimatorOf(item);
    EXPECT_TRUE(animator.IsShowing());
    StepSeconds(2.9);
    EXPECT_FALSE(animator.IsHiding());
    // 2.9 s falls short of the 3 s and 3.1 s is past them, so the two checks enclose the moment
    // the hide begins.
    StepSeconds(0.2);
    EXPECT_TRUE(animator.IsHiding());
    // Still listed until the hide animation reports its end.
    EXPECT_EQ(layout->ActiveItems.size(), 1u);
    // The template has no engine animator to send the end event, so the test calls the handler
    // itself.
    animator.OnComplete();
    EXPECT_TRUE(layout->ActiveItems.empty());
}

// The hide animation's own end event ("OnComplete") hands the item back to the list.
TEST_F(AnimatedVerticalLayoutTest, TheHideAnimationsEndEventTakesTheItemOffTheList) {
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->parameters = {{AnimatedLayoutItemAnimator::ShowTrigger, engine::anim::AnimatorParameterType::Trigger},
                              {AnimatedLayoutItemAnimator::HideTrigger, engine::anim::AnimatorParameterType::Trigger}};
    engine::anim::AnimatorLayer layer;
    // The event carries the name of the handler on the item's layout animator, which is how the
    // hide's end reaches it. A renamed handler would leave hidden items in the list.
    layer.states = {{"Shown", 1.0f, true, 1.0f, {}}, {"Hiding", 0.5f, false, 1.0f, {{1.0f, "OnComplete", {}, 0.0f, 0}}}};
    layer.transitions = {{"", "Hiding", {{engine::anim::AnimatorConditionMode::If, AnimatedLayoutItemAnimator::HideTrigger}}}};
    controller->layers.push_back(layer);
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    // Placed on the same object as the layout animator, where the event finds its receiver.
    auto& animator = toast.AddComponent<engine::anim::Animator>();
    animator.SetController(controller);
    toast.GetComponent<AnimatedLayoutItemAnimator>()->_animator = &animator;
    toast.GetComponent<AnimatedLayoutItemAnimator>()->_visibilityDuration = 1.0f;
    layout->AddNewItem(toast, Kind::A, false);
    // The hide begins at 1.0 s and takes 0.5 s. At 1.2 s it is under way and the item is still
    // listed; at 1.7 s it has ended.
    StepSeconds(1.2);
    EXPECT_EQ(layout->ActiveItems.size(), 1u) << "hiding, not yet done";
    StepSeconds(0.5);
    EXPECT_TRUE(layout->ActiveItems.empty());
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "no receiver"));
}

TEST_F(AnimatedVerticalLayoutTest, ATableOfPushesKeepsTheLimitPersistentItemsAndPlaces) {
    layout->maxItems = 3;
    engine::GameObject& toast = MakeTemplate("Toast", 40.0f);
    engine::GameObject& counter = MakeTemplate("Counter", 60.0f, true, true);
    // Long enough to outlast the six pushes of 0.6 s, so the counter leaves its place through
    // pushes alone and not by timing out.
    counter.GetComponent<AnimatedLayoutItemAnimator>()->_visibilityDuration = 100.0f;
    // Each push, then the listed items from the top as (template initial, creation number) and
    // their settled y once the slides are over.
    struct Push {
        // Selects the template and the kind as well as the flag passed to AddNewItem.
        bool persistent;
        std::vector<std::string> listed;
        std::vector<float> y;
    };
    // Toasts are 40 high, the counter 60, the gap 10. In the third push the centres are 20, then
    // 40 + 10 + 30 = 80, then 50 + 70 + 20 = 140 below the edge. Numbers are shared by both kinds,
    // and re-showing the counter uses none up, so Toast4 follows it. Toasts pushed out never
    // finish their hide here, so the pool stays empty and Toast5 is a new object.
    const Push pushes[] = {
        {false, {"Toast1"}, {-20.0f}},
        {true, {"Counter2", "Toast1"}, {-30.0f, -90.0f}},
        {false, {"Toast3", "Counter2", "Toast1"}, {-20.0f, -80.0f, -140.0f}},
        // The persistent counter is taken out of the list and put back on top, listed once; its
        // animator, still showing it, leaves it where it is.
        {true, {"Counter2", "Toast3", "Toast1"}, {-80.0f, -90.0f, -140.0f}},
        // The limit pushes out the bottom-most.
        {false, {"Toast4", "Counter2", "Toast3"}, {-20.0f, -80.0f, -140.0f}},
        {false, {"Toast5", "Toast4", "Counter2"}, {-20.0f, -70.0f, -130.0f}},
    };
    int step = 0;
    for (const Push& push : pushes) {
        layout->AddNewItem(push.persistent ? counter : toast, push.persistent ? Kind::B : Kind::A, push.persistent);
        // Longer than the 0.5 s slide, so the positions read below are final.
        StepSeconds(0.6);
        std::vector<std::string> names;
        for (engine::GameObject* item : Listed()) names.push_back(item->name());
        EXPECT_EQ(names, push.listed) << "push " << step;
        ASSERT_LE(layout->ActiveItems.size(), 3u);
        const auto items = Listed();
        // Bounded by both sizes, since a mismatch in the names above does not stop the test.
        for (std::size_t i = 0; i < items.size() && i < push.y.size(); ++i)
            EXPECT_FLOAT_EQ(Y(items[i]), push.y[i]) << "push " << step << " item " << i;
        ++step;
    }
}

TEST_F(AnimatedVerticalLayoutTest, TheSlideAnimatorSlidesInFromItsSideAndOutToAnother) {
    engine::GameObject& t = CreateObject("Slide");
    t.AddComponent<engine::ui::RectTransform>().SetSizeDelta({200.0f, 50.0f});
    t.AddComponent<Toast>();
    auto& group = t.AddComponent<engine::ui::CanvasGroup>();
    auto& slide = t.AddComponent<SlideLayoutItemAnimator>();
    slide._canvasGroup = engine::Ref(&group);
    // Different sides for in and out, so that a mix-up of the two would show on the wrong axis.
    slide.slideInDirection = SlideLayoutItemAnimator::SlideDirection::Right;
    slide.slideOutDirection = SlideLayoutItemAnimator::SlideDirection::Top;
    slide._visibilityDuration = 2.0f;
    engine::GameObject* item = layout->AddNewItem(t, Kind::A, false);
    auto* rect = item->GetComponent<engine::ui::RectTransform>();
    auto* alpha = item->GetComponent<engine::ui::CanvasGroup>();
    // The slide starts one layout width to the right and fully transparent, before any time has
    // passed.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 600.0f);
    EXPECT_FLOAT_EQ(alpha->alpha(), 0.0f);
    StepSeconds(0.25);
    EXPECT_GT(rect->anchoredPosition().x, 0.0f);
    EXPECT_LT(rect->anchoredPosition().x, 600.0f);
    // 0.55 s in total, by which the slide has ended at the item's place, x 0 and y -25 for a
    // height of 50.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -25.0f);
    EXPECT_FLOAT_EQ(alpha->alpha(), 1.0f);
    // The visibility time runs out: it slides up out of the 400-high layout and fades, then the
    // layout takes it back into its pool.
    StepSeconds(1.5);
    EXPECT_TRUE(item->GetComponent<SlideLayoutItemAnimator>()->IsHiding());
    // The rect and alpha pointers stay usable after the item leaves the list, because it is
    // deactivated and pooled, not destroyed.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(alpha->alpha(), 0.0f);
    EXPECT_TRUE(layout->ActiveItems.empty());
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(layout->PooledCount(Kind::A), 1u);

    // Without a parent nothing animates and a hide reports at once.
    int hidden = 0;
    auto& loose = CreateObject("Loose").AddComponent<SlideLayoutItemAnimator>();
    auto& looseRect = loose.gameObject().AddComponent<engine::ui::RectTransform>();
    // Setup hands over the callback a hide reports to; inside a layout this is how an item gets
    // taken back.
    loose.Setup([&hidden] { ++hidden; });
    loose.AnimateIn(looseRect, {5.0f, 5.0f});
    EXPECT_FLOAT_EQ(looseRect.anchoredPosition().x, 0.0f);
    // The first call reports at once, with no time stepped. The second must not report again, or
    // an owner would take the same item back twice.
    loose.AnimateOut(looseRect);
    loose.AnimateOut(looseRect);
    EXPECT_EQ(hidden, 1);
}

TEST_F(AnimatedVerticalLayoutTest, WithHideAllPushedEveryMovedItemHidesOnceItsSlideEnds) {
    layout->_hideAllPushedElements = true;
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    engine::GameObject* second = layout->AddNewItem(toast, Kind::A, false);
    // At 0.3 s the 0.5 s slide is unfinished and the moved item still shows; at 0.6 s the slide is
    // over and its hide has begun.
    StepSeconds(0.3);
    EXPECT_FALSE(AnimatorOf(first).IsHiding());  // still sliding
    StepSeconds(0.3);
    EXPECT_TRUE(AnimatorOf(first).IsHiding());
    EXPECT_FALSE(AnimatorOf(second).IsHiding());  // the new one is not moved
    // A hiding item is left where it is by the next arrival.
    const float y = Y(first);
    // The third arrival moves the second item, which then hides in turn, while the first is
    // already hiding and is passed over.
    layout->AddNewItem(toast, Kind::A, false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Y(first), y);
    EXPECT_TRUE(AnimatorOf(second).IsHiding());
}

TEST_F(AnimatedVerticalLayoutTest, TheHapticsControllerRoundsTheValueToOneOfThreeToasterVibrations) {
    engine::storage::KeyValueStore::UseInMemory();
    engine::GameObject& gameObject = CreateObject("GameManager");
    auto& haptics = gameObject.AddComponent<Haptic::HapticManager>();
    // Three events with three different impacts, so the recorded type tells which event was
    // played.
    haptics._hapticsSettings._haptics = {
        Haptic::HapticData(Haptic::HapticEvent::Toaster1, false, 0.0f, HapticTypes::LightImpact),
        Haptic::HapticData(Haptic::HapticEvent::Toaster2, false, 0.0f, HapticTypes::MediumImpact),
        Haptic::HapticData(Haptic::HapticEvent::Toaster3, false, 0.0f, HapticTypes::HeavyImpact)};
    gameObject.AddComponent<GameManager>()._hapticManager = &haptics;
    auto& controller = CreateObject("Haptics").AddComponent<SequenceHapticsController>();
    auto& device = world().Service<engine::device::Haptics>();
    const struct {
        float value;
        HapticTypes played;
    } cases[] = {{1.4f, HapticTypes::LightImpact},  {2.5f, HapticTypes::MediumImpact}, {1.5f, HapticTypes::MediumImpact},
                 {3.6f, HapticTypes::HeavyImpact},  {0.0f, HapticTypes::HeavyImpact},  {-2.0f, HapticTypes::HeavyImpact},
                 {0.6f, HapticTypes::LightImpact}};
    for (const auto& c : cases) {
        device.ClearCalls();
        // The same value at both ends makes the effect value independent of the burst length.
        controller._config = {c.value, c.value, 1, 1};
        // Called through the base type because an override of PlayEffect(float), like the one in
        // RecordingEffect, hides the overload without arguments.
        static_cast<SequentialEffectController&>(controller).PlayEffect();
        StepFrames(1);
        ASSERT_EQ(device.Calls().size(), 1u) << c.value;
        EXPECT_EQ(device.Calls()[0].type, c.played) << c.value;
    }
}

}  // namespace
