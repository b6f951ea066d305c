/*
 * Checks the geometry of the arc mesh and the life of the tooltip bubble. The arc is rebuilt by
 * hand and its vertices are read directly, while the tooltip is followed by stepping time through
 * its rise and fade. The tooltip's references have to be set while its object is still inactive.
 */
#include <gtest/gtest.h>

#include "tests/ui/MenuFixture.h"
#include "ui/shapes/DrawUtils.h"
#include "ui/shapes/UIArc.h"
#include "ui/shapes/UITooltip.h"

namespace {

using Trevant::UISystem::Building::UiObject;

class ShapesAndTooltipTest : public ui_test::MenuTest {};

TEST_F(ShapesAndTooltipTest, TheArcIsCentredInItsRectWhateverThePivot) {
    struct Case {
        engine::Vector2 pivot;
        engine::Vector2 bottomLeft, upRight;
    };
    // The corners follow from the pivot and the 200 by 100 size: a pivot of 0.5 puts the lower
    // left at -0.5 * 200 = -100 and -0.5 * 100 = -50, a pivot of 0 puts it at the origin.
    const Case cases[] = {{{0.5f, 0.5f}, {-100.0f, -50.0f}, {100.0f, 50.0f}}, {{0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}}};
    for (const Case& c : cases) {
        engine::GameObject& object = UiObject("Arc", root);
        auto& rect = *object.GetComponent<engine::ui::RectTransform>();
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta({200.0f, 100.0f});
        UIArc& arc = object.AddComponent<UIArc>();
        arc.Radius = 80.0f;
        arc.SetCentreColor(engine::Color::red());
        arc.SetEdgeColor(engine::Color::blue());
        arc.Rebuild();
        EXPECT_EQ(arc.BottomLeft, c.bottomLeft);
        EXPECT_EQ(arc.UpRight, c.upRight);
        // The defaults: a quarter disc of ten segments, its rim drawn from To back to From.
        const auto& v = arc.meshVertices();
        // Ten segments need eleven rim points, plus the centre at index 0: 12 vertices. Each
        // segment is one triangle, so there are 10 * 3 = 30 indices.
        ASSERT_EQ(v.size(), 12u);
        EXPECT_EQ(arc.meshIndices().size(), 30u);
        const engine::Vector2 centre = (c.bottomLeft + c.upRight) * 0.5f;
        EXPECT_EQ(engine::Vector2(v[0].position), centre);
        EXPECT_EQ(v[0].color, engine::Color32(255, 0, 0, 255));
        // With Radius at 80 the rim lies 40 from the centre. The first rim point is at the top and
        // the last at the right, which shows the direction it is drawn in.
        EXPECT_NEAR(v[1].position.y, centre.y + 40.0f, 1e-4f);
        EXPECT_NEAR(v[11].position.x, centre.x + 40.0f, 1e-4f);
        EXPECT_EQ(v[11].color, engine::Color32(0, 0, 255, 255));
    }
    // The UI's names for the shared index builders.
    EXPECT_EQ(ShapeTopology::TringleFan(2), Kelmor::Utils::ShapeTopology::TriangleFan(2));
    EXPECT_EQ(ShapeTopology::TringleStrip(3), Kelmor::Utils::ShapeTopology::TriangleStrip(3));
}

TEST_F(ShapesAndTooltipTest, TheTooltipRisesFadesAndHidesAndASecondShowRestartsIt) {
    engine::GameObject& holder = UiObject("Tooltip", root);
    engine::GameObject& bubble = UiObject("Bubble", &holder);
    auto& group = bubble.AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject& textObject = UiObject("Text", &bubble);
    auto& text = textObject.AddComponent<engine::ui::TextLabel>();
    // Both objects are switched off before the tooltip is added, so it starts only once its
    // references and duration are set. Activating the holder then makes it the instance.
    bubble.SetActive(false);
    holder.SetActive(false);
    auto& tooltip = holder.AddComponent<UITooltip>();
    tooltip.descriptionToasterCanvasGroup = engine::Ref(&group);
    tooltip.descriptionToasterDescriptionText = engine::Ref(&text);
    tooltip._duration = 1.0f;
    holder.SetActive(true);
    ASSERT_EQ(UITooltip::Instance(), &tooltip);

    engine::GameObject& slotA = UiObject("SlotA", root);
    engine::GameObject& slotB = UiObject("SlotB", root);
    auto* rect = bubble.GetComponent<engine::ui::RectTransform>();
    tooltip.ShowTooltip("Ad Free Experience For: 10m", slotA.transform(), {0.0f, 0.0f});
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(bubble.transform().parent(), &slotA.transform());
    EXPECT_EQ(text.text(), "Ad Free Experience For: 10m");
    // Just past the one-second rise, so the bubble has reached its full height of 40. The next 0.3
    // seconds end partway through the fade.
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f);
    StepSeconds(0.3);
    EXPECT_LT(group.alpha(), 1.0f);
    EXPECT_GT(group.alpha(), 0.0f);

    // Shown again during the fade: new text, place and full opacity; the old fade never hides it.
    tooltip.ShowTooltip("Empty", slotB.transform(), {100.0f, 0.0f});
    EXPECT_EQ(bubble.transform().parent(), &slotB.transform());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f);
    // The first fade was about 0.35 seconds in when the second show came. Had it kept running, it
    // would have hidden the bubble within this half second.
    StepSeconds(0.5);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    // 0.5 + 0.55 = 1.05 seconds since the second show, the same point at which the first one had
    // finished rising.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f);
    StepSeconds(0.6);
    EXPECT_FALSE(bubble.activeSelf());
    // Hiding leaves the bubble under the slot it was last shown at; it does not go back to the
    // holder.
    EXPECT_EQ(bubble.transform().parent(), &slotB.transform());
}

}  // namespace
