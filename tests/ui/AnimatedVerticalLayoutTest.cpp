#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/AnimatedLayoutItemAnimator.h"
#include "ui/layout/AnimatedVerticalLayout.h"

namespace {

enum class Kind { A, B };

class Toast : public engine::Component {};

// Counts the burst lengths it is played at.
class RecordingEffect : public SequentialEffectController {
public:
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
        rect.SetSizeDelta({600.0f, 400.0f});
        layout = &root.AddComponent<Layout>();
    }

    engine::GameObject& MakeTemplate(const std::string& name, float height, bool withAnimator = true,
                                     bool persistent = false) {
        engine::GameObject& t = CreateObject(name);
        auto& rect = t.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({200.0f, height});
        t.AddComponent<Toast>();
        if (withAnimator) t.AddComponent<AnimatedLayoutItemAnimator>()._isPersistent = persistent;
        return t;
    }

    static AnimatedLayoutItemAnimator& AnimatorOf(engine::GameObject* item) {
        return *item->GetComponent<AnimatedLayoutItemAnimator>();
    }
    static float Y(engine::GameObject* item) {
        return item->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
    }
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
    EXPECT_FLOAT_EQ(Y(items[4]), -85.0f);
    EXPECT_FLOAT_EQ(Y(items[1]), -265.0f);

    // The hidden item goes back to its pool when its hide animation ends, and is reused.
    AnimatorOf(items[0]).OnComplete();
    EXPECT_FALSE(items[0]->activeSelf());
    EXPECT_EQ(layout->PooledCount(Kind::A), 1u);
    engine::GameObject* reused = layout->AddNewItem(toast, Kind::A, false);
    EXPECT_EQ(reused, items[0]);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(layout->Counter(), 6);
}

TEST_F(AnimatedVerticalLayoutTest, TargetsStackItemsByHeightPivotAndSpacing) {
    engine::GameObject& small = MakeTemplate("Small", 50.0f);
    engine::GameObject& big = MakeTemplate("Big", 100.0f);
    engine::GameObject* s = layout->AddNewItem(small, Kind::A, false);
    engine::GameObject* b = layout->AddNewItem(big, Kind::B, false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Y(b), -50.0f);
    EXPECT_FLOAT_EQ(Y(s), -135.0f);
}

TEST_F(AnimatedVerticalLayoutTest, BottomStacksFromTheLowerEdgeAndPushesOutTheTopMost) {
    layout->newItemPosition = Layout::NewItemPosition::Bottom;
    layout->maxItems = 2;
    engine::GameObject& toast = MakeTemplate("Toast", 100.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    EXPECT_FLOAT_EQ(Y(first), 100.0f - 400.0f - 50.0f);
    engine::GameObject* second = layout->AddNewItem(toast, Kind::A, false);
    engine::GameObject* third = layout->AddNewItem(toast, Kind::A, false);
    EXPECT_TRUE(AnimatorOf(first).IsHiding());
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{second, third}));
    EXPECT_FLOAT_EQ(Y(third), 210.0f - 400.0f - 110.0f - 50.0f);
}

TEST_F(AnimatedVerticalLayoutTest, APersistentKindIsOneObjectListedOnceAndReShown) {
    engine::GameObject& toast = MakeTemplate("Counter", 50.0f, true, true);
    engine::GameObject& other = MakeTemplate("Other", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, true);
    layout->AddNewItem(other, Kind::B, false);
    engine::GameObject* again = layout->AddNewItem(toast, Kind::A, true);
    EXPECT_EQ(first, again);
    ASSERT_EQ(layout->ActiveItems.size(), 2u);
    EXPECT_EQ(&layout->ActiveItems.front().element->gameObject(), first);
    EXPECT_EQ(layout->Counter(), 2);
}

TEST_F(AnimatedVerticalLayoutTest, ATemplateWithoutAnAnimatorIsRefused) {
    engine::GameObject& bare = MakeTemplate("Bare", 50.0f, false);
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
    AnimatorOf(first).AnimateOut(*first->GetComponent<engine::ui::RectTransform>());
    AnimatorOf(first).OnComplete();  // pooled, detached
    const engine::Ref<engine::GameObject> pooled(first), listed(second);
    layout->Clear();
    StepFrames(1);
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(layout->ActiveItems.empty());
    EXPECT_EQ(layout->AddNewItem(toast, Kind::A, false)->name(), "Toast3");
}

TEST_F(AnimatedVerticalLayoutTest, EffectsPlayTheLengthOfTheBurst) {
    auto& effect = layout->gameObject().AddComponent<RecordingEffect>();
    effect._config = {1.0f, 1.6f, 1, 4};
    layout->_effects.emplace_back(&effect);
    engine::GameObject& toast = MakeTemplate("Toast", 50.0f);
    engine::GameObject* first = layout->AddNewItem(toast, Kind::A, false);
    layout->AddNewItem(toast, Kind::A, false);
    EXPECT_EQ(effect.played, (std::vector<float>{1.0f, 1.2f}));
    // Once the list holds a single item again the burst restarts.
    layout->ActiveItems.clear();
    (void)first;
    layout->AddNewItem(toast, Kind::A, false);
    EXPECT_FLOAT_EQ(effect.played.back(), 1.0f);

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
    toast.GetComponent<AnimatedLayoutItemAnimator>()->_visibilityDuration = 3.0f;
    engine::GameObject* item = layout->AddNewItem(toast, Kind::A, false);
    AnimatedLayoutItemAnimator& animator = AnimatorOf(item);
    EXPECT_TRUE(animator.IsShowing());
    StepSeconds(2.9);
    EXPECT_FALSE(animator.IsHiding());
    StepSeconds(0.2);
    EXPECT_TRUE(animator.IsHiding());
    // Still listed until the hide animation reports its end.
    EXPECT_EQ(layout->ActiveItems.size(), 1u);
    animator.OnComplete();
    EXPECT_TRUE(layout->ActiveItems.empty());
}

}  // namespace
