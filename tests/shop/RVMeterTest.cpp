/*
 * Sweeps an arrow along a bar divided into areas and records every multiplier the meter announces
 * on the way. Build makes the whole object while it is inactive, subscribes to the changes and
 * only then activates it, so the list of events starts with the meter's first announcement. The
 * tests then step time and compare the arrow's position, the recorded events and the highlighted
 * area.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/tween/Tweens.h"
#include "shop/RVMeterAreaController.h"
#include "shop/RVMeterController.h"
#include "ui/UiBuilding.h"

namespace {

using Trevant::UISystem::Building::UiObject;

// A meter whose bar is `width` wide with one area per multiplier; the arrow sweeps in 1 s.
class RVMeterTest : public engine::testing::WorldTest {
protected:
    RVMeterController& Build(const std::vector<int>& multipliers, float width = 300.0f) {
        auto configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        // With the default width of 300 this gives 300 units a second, so each of three equal
        // areas is 100 wide and is crossed in about a third of a second.
        configuration->RVMeterRemoteConfig.Config().MeterMoveTime = 1.0f;
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        engine::GameObject& object = UiObject("Meter");
        // Kept inactive until the areas, the arrow and the width are set, because the meter
        // refuses to start without them.
        object.SetActive(false);
        object.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(engine::Vector2(width, 40.0f));
        auto& meter = object.AddComponent<RVMeterController>();
        for (const int m : multipliers) {
            engine::GameObject& areaObject = UiObject("Area", &object);
            auto& area = areaObject.AddComponent<RVMeterAreaController>();
            area._text = &UiObject("Text", &areaObject).AddComponent<engine::ui::TextLabel>();
            meter.RvMeterAreasModels.push_back({m, &area});
        }
        meter.arrowRectTransform = UiObject("Arrow", &object).GetComponent<engine::ui::RectTransform>();
        // Subscribed ahead of activation; a later subscriber would miss the multiplier raised at
        // the start.
        changes = meter.OnMultiplierChanged.Subscribe([this](int m) { events.push_back(m); });
        object.SetActive(true);
        return meter;
    }

    float ArrowX(const RVMeterController& meter) const { return meter.arrowRectTransform->anchoredPosition().x; }

    std::vector<int> events;
    engine::Subscription changes;
};

TEST_F(RVMeterTest, TheArrowRaisesEachChangeOfMultiplierAsItSweeps) {
    RVMeterController& meter = Build({2, 3, 2});
    StepFrames(1);
    EXPECT_EQ(meter.RvMeterAreasModels[1].RvMeterAreaController->_text->text(), "x3");
    EXPECT_EQ(events, (std::vector<int>{2})) << "at start";
    StepSeconds(1.0f);
    EXPECT_NEAR(ArrowX(meter), 300.0f, 1.0f);
    // The arrow crosses borders at 100 and 200. The third area repeats the multiplier of the first
    // but differs from its neighbour, so it is announced again.
    EXPECT_EQ(events, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(meter.CurrentAreaIndex(), 2) << "the bar's end lies in the last area";
}

TEST_F(RVMeterTest, EqualNeighboursRaiseNothingAndPausingHighlightsTheAreaEntered) {
    RVMeterController& meter = Build({2, 2, 3});
    StepFrames(1);
    while (ArrowX(meter) < 150.0f) StepFrames(1);
    // At 150 the arrow has passed the border at 100 and stands in the second area. The multiplier
    // is still 2, so the event from the start remains the only one.
    EXPECT_EQ(events, (std::vector<int>{2}));
    meter.PauseMovement();
    const float paused = ArrowX(meter);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(ArrowX(meter), paused);
    // The highlight goes to area 0, where the current multiplier was entered, although the arrow
    // is over area 1: moving between equal neighbours does not count as a change.
    EXPECT_TRUE(meter.RvMeterAreasModels[0].RvMeterAreaController->_textAnimation.IsActive());
    EXPECT_FALSE(meter.RvMeterAreasModels[1].RvMeterAreaController->_textAnimation.IsActive());
    meter.ResumeMovement();
    StepFrames(2);
    EXPECT_GT(ArrowX(meter), paused);
    EXPECT_FALSE(meter.RvMeterAreasModels[0].RvMeterAreaController->_textAnimation.IsActive());
    // Resuming must also undo the scale the animation gave the text, or the label would stay at
    // whatever size it had when it was stopped.
    EXPECT_FLOAT_EQ(meter.RvMeterAreasModels[0].RvMeterAreaController->_text->transform().localScale().x, 1.0f);
}

TEST_F(RVMeterTest, AMeterWithoutAreasOrWidthDoesNotStart) {
    RVMeterController& empty = Build({});
    StepFrames(1);
    EXPECT_FALSE(empty.enabled());
    // There is no current area to highlight here; the call only has to return.
    empty.PauseMovement();
    ResetWorld();
    RVMeterController& flat = Build({2, 3}, 0.0f);
    StepFrames(1);
    EXPECT_FALSE(flat.gameObject().activeSelf()) << "no layout yet: hidden";
    // The list belongs to the fixture and is not cleared by the test between the two meters, so
    // this covers both of them.
    EXPECT_TRUE(events.empty());
}

}  // namespace
