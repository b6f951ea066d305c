/*
 * Builds a card pack offer tile by hand, with a root and two anchors, and steps the world's time
 * to check its slide-in and its bounce. Build comes first in both tile tests, because it assigns
 * the rects the tile moves between before a frame lets the tile start. The tests then read the
 * root's position or scale between time steps; the last test needs no world.
 */
#include <gtest/gtest.h>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/RectTransform.h"
#include "shop/CardOfferCardPackView.h"
#include "shop/records/CardOfferCardPackConfiguration.h"
#include "ui/UiBuilding.h"

namespace {

using Trevant::UISystem::Building::UiObject;

class CardOfferTileTest : public engine::testing::WorldTest {
protected:
    CardOfferCardPackView& Build() {
        engine::GameObject& object = UiObject("CardOfferCardPack");
        auto& tile = object.AddComponent<CardOfferCardPackView>();
        engine::GameObject& root = UiObject("Root", &object);
        // Set before the frame below, in which the tile records its resting scale; a scale other
        // than 1 shows that bounces return to the recorded value.
        root.transform().SetLocalScale(engine::Vector3(2.0f));
        tile.root = root.GetComponent<engine::ui::RectTransform>();
        tile.outOfScreenAnchor = UiObject("Out", &object).GetComponent<engine::ui::RectTransform>();
        tile.outOfScreenAnchor->SetAnchoredPosition(engine::Vector2(-900.0f, -600.0f));
        tile.inScreenAnchor = UiObject("In", &object).GetComponent<engine::ui::RectTransform>();
        tile.inScreenAnchor->SetAnchoredPosition(engine::Vector2(-400.0f, -600.0f));
        StepFrames(1);
        return tile;
    }
};

TEST_F(CardOfferTileTest, ShowWaitsOutsideTheScreenThenSlidesIn) {
    CardOfferCardPackView& tile = Build();
    tile.Hide();
    EXPECT_FALSE(tile.gameObject().activeSelf());
    tile.Show(CardOfferCardPackView::CardsScreenShowDelay);
    EXPECT_TRUE(tile.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tile.root->anchoredPosition().x, -900.0f);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(tile.root->anchoredPosition().x, -900.0f) << "still waiting";
    StepSeconds(0.3);
    EXPECT_NEAR(tile.root->anchoredPosition().x, -400.0f, 0.01f) << "slid in within 0.2 s";
}

TEST_F(CardOfferTileTest, BouncesReturnToTheRestingScaleTakenAtStart) {
    CardOfferCardPackView& tile = Build();
    EXPECT_EQ(tile.cachedScale, engine::Vector3(2.0f));
    tile.AnimateBounceCardPack();
    StepSeconds(0.1);
    // Starts while the first bounce still has the root above 2, so taking the current scale as the
    // resting one would leave the tile enlarged.
    tile.AnimateBounceCardPack();
    StepSeconds(0.1);
    EXPECT_GT(tile.root->transform().localScale().x, 2.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(tile.root->transform().localScale().x, 2.0f, 1e-4f);
}

TEST(CardOfferTileFeature, IsOffByDefault) { EXPECT_FALSE(CardOfferCardPackConfiguration{}.GetIsEnabledValue()); }

}  // namespace
