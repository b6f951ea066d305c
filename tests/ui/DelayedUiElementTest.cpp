/*
 * Tests elements whose container is held back for a delay that a configuration record lists by id.
 * The element cases fill the record, build inactive elements, activate them and step time while
 * reading the container's active state and opacity. The record must be filled before anything asks
 * it for a delay, because the parsed map is built once and kept.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/ui/MenuFixture.h"
#include "ui/DelayedUiElement.h"
#include "ui/records/DelayedUiElementsConfig.h"

namespace {

class DelayedUiElementTest : public ui_test::MenuTest {
protected:
    // Returned by reference; edits reach the elements because the feature manager holds this same
    // configuration.
    DelayedUiElementsConfig& Record() { return configuration->DelayedUiElementsConfig.Config(); }

    // An inactive element over a container with its own opacity.
    UI::DelayedUiElement& MakeElement(const std::string& id, bool animated = false) {
        engine::GameObject& object = CreateObject("Element " + id);
        // Inactive until the caller activates it, so the fields below are set before its first
        // enable. The container is a separate child, so hiding it leaves the element itself active
        // during the delay.
        object.SetActive(false);
        engine::GameObject& container = CreateObject("Container", &object.transform());
        auto& element = object.AddComponent<UI::DelayedUiElement>();
        element._id = id;
        element._container = engine::Ref(&container);
        element._canvasGroup = engine::Ref(&container.AddComponent<engine::ui::CanvasGroup>());
        element._isAnimated = animated;
        element._animationDuration = 0.5f;
        return element;
    }
};

// An entry needs exactly one underscore with a finite number after it. "bad" has none and "a_b_1"
// has two; "y", "inf" and the empty text in "empty_" fail as numbers, which makes five errors.
// "shop_9" is not among them: a repeated id keeps its first delay, 2.5, and logs nothing.
TEST_F(DelayedUiElementTest, EntriesThatDoNotParseAreLoggedAndSkipped) {
    Record().ElementsData = {"shop_2.5", "bad", "x_y", "a_b_1", "home_1", "shop_9", "sky_inf", "empty_"};
    const std::map<std::string, float> expected{{"shop", 2.5f}, {"home", 1.0f}};
    EXPECT_EQ(Record().IdToDelayMap(), expected);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Delayed element bad has wrong format"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not parse y as float"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Delayed element a_b_1 has wrong format"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not parse inf as float"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not parse  as float"));
    EXPECT_EQ(log().ErrorCount(), 5u);
    // Built once and kept.
    Record().ElementsData.clear();
    EXPECT_EQ(Record().IdToDelayMap(), expected);
}

TEST_F(DelayedUiElementTest, AListedElementIsHeldBackForItsDelayEachTimeItIsEnabled) {
    Record().IsEnabled = true;
    Record().ElementsData = {"shop_2.5", "fade_1"};
    UI::DelayedUiElement& shop = MakeElement("shop");
    UI::DelayedUiElement& fade = MakeElement("fade", true);
    EXPECT_TRUE(shop.IsEnabled());
    EXPECT_FLOAT_EQ(shop.Delay(), 2.5f);
    shop.gameObject().SetActive(true);
    fade.gameObject().SetActive(true);
    EXPECT_FALSE(shop._container->activeSelf());
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 0.0f);
    StepSeconds(1.1);
    // The animated one is shown and fading in.
    EXPECT_TRUE(fade._container->activeSelf());
    EXPECT_LT(fade._canvasGroup->alpha(), 1.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(fade._canvasGroup->alpha(), 1.0f);
    StepSeconds(0.8);
    EXPECT_FALSE(shop._container->activeSelf());
    StepSeconds(0.2);
    // Shown, its opacity left as the hide set it.
    EXPECT_TRUE(shop._container->activeSelf());
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 0.0f);

    // Enabled again: the wait restarts; disabling during it leaves the container hidden.
    shop.SetEnabled(false);
    shop.SetEnabled(true);
    EXPECT_FALSE(shop._container->activeSelf());
    StepSeconds(1.0);
    // Disabled 1 s into a 2.5 s wait; the 3 s that follow would have shown the container if the
    // wait had gone on.
    shop.SetEnabled(false);
    StepSeconds(3.0);
    EXPECT_FALSE(shop._container->activeSelf());
}

// At half speed the 1 s delay takes 2 s of stepped time: 1.9 s count as 0.95 and 2.1 s as 1.05.
TEST_F(DelayedUiElementTest, TheDelayIsCountedInGameTime) {
    Record().IsEnabled = true;
    Record().ElementsData = {"shop_1"};
    UI::DelayedUiElement& shop = MakeElement("shop");
    SetTimeScale(0.5f);
    shop.gameObject().SetActive(true);
    StepSeconds(1.9);
    EXPECT_FALSE(shop._container->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(shop._container->activeSelf());
    SetTimeScale(1.0f);
}

TEST_F(DelayedUiElementTest, AnUnlistedElementOrADisabledRecordLeavesTheElementAlone) {
    Record().ElementsData = {"shop_2.5"};
    UI::DelayedUiElement& shop = MakeElement("shop");
    UI::DelayedUiElement& other = MakeElement("other");
    Record().IsEnabled = false;
    shop.gameObject().SetActive(true);
    EXPECT_FALSE(shop.HasDelay());
    EXPECT_TRUE(shop._container->activeSelf());
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 1.0f);
    // The record is on again before other is activated, so its missing entry alone explains the
    // zero delay.
    Record().IsEnabled = true;
    other.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(other.Delay(), 0.0f);
    EXPECT_TRUE(other._container->activeSelf());
    EXPECT_FLOAT_EQ(other._canvasGroup->alpha(), 1.0f);
}

}  // namespace
