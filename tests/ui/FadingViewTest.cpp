/*
 * Tests the callbacks and the clock of a view's fades, stepping time past the end of each fade so
 * that a callback wrongly kept would have run before the checks.
 */
#include <string>
#include <vector>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/views/View.h"

namespace {

class Overlay : public Trevant::UISystem::View<Overlay> {};

class FadingViewTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::GameObject& object = CreateObject("Overlay");
        group = &object.AddComponent<engine::ui::CanvasGroup>();
        overlay = &object.AddComponent<Overlay>();
    }
    engine::ui::CanvasGroup* group = nullptr;
    Overlay* overlay = nullptr;
    std::vector<std::string> calls;
};

// The fade in is cut off at 0.1 s, so "a" does not run, not even when the fade out ends and runs
// "b".
TEST_F(FadingViewTest, HideDuringAFadeInDropsTheFirstCallback) {
    overlay->Show([this] { calls.push_back("a"); });
    StepSeconds(0.1);
    overlay->Hide([this] { calls.push_back("b"); });
    StepSeconds(0.35);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

// A call that asks for the state the view is already in drops its callback instead of keeping it
// for the next fade. A null callback is accepted.
TEST_F(FadingViewTest, ShowWhileVisibleAndHideWhileHiddenStoreNothing) {
    overlay->Hide([this] { calls.push_back("hide"); });
    overlay->Show(nullptr);
    StepSeconds(0.4);
    overlay->Show([this] { calls.push_back("show"); });
    StepSeconds(0.4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
}

// With game time stopped, only a fade on the unscaled clock can finish.
TEST_F(FadingViewTest, FadesRunOnTheUnscaledClock) {
    SetTimeScale(0.0f);
    bool done = false;
    overlay->Show([&done] { done = true; });
    StepSeconds(0.32);
    EXPECT_TRUE(done);
    EXPECT_EQ(group->alpha(), 1.0f);
    SetTimeScale(1.0f);
}

}  // namespace
