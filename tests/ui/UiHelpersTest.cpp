/*
 * Checks the UI helpers on laid-out objects: the scroll focus arithmetic and its animation, the
 * sprite tables, the text group and the link opener. The scroll tests share BuildScroll, whose
 * sizes leave 1000 units of horizontal travel and none vertically. With the content's pivot at its
 * left edge, a point's x runs from 0 to 2000 and the focused position is (x - 500) / 1000, held to
 * 0..1, where 500 is half the viewport.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/testing/UiDriver.h"
#include "platform/web/Browser.h"
#include "tests/ui/MenuFixture.h"
#include "ui/helpers/HyperLinkOpener.h"
#include "ui/helpers/MultiText.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/helpers/CardRarityToSpriteDatabase.h"
#include "ui/helpers/CurrencyToSpriteDatabase.h"

namespace {

using Trevant::UISystem::Building::NamedSprite;
using Trevant::UISystem::Building::UiObject;

// A 1000 x 500 viewport over content 2000 wide (pivot at its left edge), holding one item.
class UiHelpersTest : public ui_test::MenuTest {
protected:
    void BuildScroll() {
        engine::GameObject& view = UiObject("Scroll", root);
        view.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({1000.0f, 500.0f});
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        engine::GameObject& contentObject = UiObject("Content", &view);
        content = contentObject.GetComponent<engine::ui::RectTransform>();
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({2000.0f, 500.0f});
        scroll->SetContent(content);
        scroll->SetViewport(view.GetComponent<engine::ui::RectTransform>());
        // Clamping without inertia leaves the content where a call put it, so a position read
        // later is the helper's doing.
        scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        engine::GameObject& itemObject = UiObject("Item", &contentObject);
        item = itemObject.GetComponent<engine::ui::RectTransform>();
        item->SetSizeDelta({100.0f, 100.0f});
        // Anchored at the content's centre (x 1000 from its left edge): its centre lies at 1500.
        item->SetAnchoredPosition({500.0f, 0.0f});
        StepFrames(1);
    }

    float X() const { return scroll->horizontalNormalizedPosition(); }

    engine::ui::ScrollRect* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    engine::ui::RectTransform* item = nullptr;
};

TEST_F(UiHelpersTest, FocusPutsThePointAtTheViewportCentreAndKeepsAnAxisThatFits) {
    BuildScroll();
    scroll->SetVerticalNormalizedPosition(0.3f);
    // 750 gives 250 / 1000 = 0.25. 1900 would give 1.4 and 0 would give -0.5, so both are held at
    // an end, where the point cannot reach the viewport's centre.
    const struct {
        float x;
        float normalized;
    } cases[] = {{1500.0f, 1.0f}, {500.0f, 0.0f}, {1000.0f, 0.5f}, {1900.0f, 1.0f}, {0.0f, 0.0f}, {750.0f, 0.25f}};
    for (const auto& c : cases) {
        const engine::Vector2 p = ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, {c.x, 400.0f});
        EXPECT_FLOAT_EQ(p.x, c.normalized) << c.x;
        EXPECT_FLOAT_EQ(p.y, scroll->verticalNormalizedPosition()) << c.x;  // content fits vertically
    }
    // The item form uses the item's centre, 1500, and so lands on the far end.
    EXPECT_FLOAT_EQ(ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, *item).x, 1.0f);
    // An axis that does not scroll keeps its value, and so does one whose content (here at half
    // scale) fits the viewport.
    scroll->SetHorizontalNormalizedPosition(0.4f);
    // The same point gives 1.0 on a scrolling axis, so 0.4 can only be the value set before.
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, {1500.0f, 0.0f}).x, 0.4f);
    scroll->horizontal = true;
    // At half scale the 2000 wide content measures 1000, exactly the viewport's width; with no
    // travel left, the formula would divide by zero.
    content->transform().SetLocalScale({0.5f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, {1500.0f, 0.0f}).x, X());
    content->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ScrollRectExtensions::FocusOnItem(*scroll, *item);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(UiHelpersTest, AnimatedFocusRunsOnUnscaledTimeAndTreatsARunningFocusByItsKind) {
    BuildScroll();
    // A tween on scaled time would stand still for the whole test.
    SetTimeScale(0.0f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    ScrollRectExtensions::FocusAtPoint(*scroll, {500.0f, 0.0f}, 1.0f);
    StepSeconds(0.5);
    const float midway = X();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    // A focus on a point cancels the running one where it is.
    ScrollRectExtensions::FocusAtPoint(*scroll, {1500.0f, 0.0f}, 1.0f);
    // No jump on the second call: the new move starts from where the cancelled one stood and then
    // takes its own full second.
    EXPECT_FLOAT_EQ(X(), midway);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(X(), 1.0f);

    // A focus on an item first completes the running one.
    ScrollRectExtensions::FocusAtPoint(*scroll, {500.0f, 0.0f}, 1.0f);
    StepSeconds(0.3);
    int done = 0;
    ScrollRectExtensions::FocusOnItem(*scroll, *item, 1.0f, [&done] { ++done; }, engine::tween::Ease::OutBack, 1.0f);
    // Completing the running focus puts the content at its target, 0, at once, before the item's
    // move begins.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_EQ(done, 1);
    SetTimeScale(1.0f);
}

TEST_F(UiHelpersTest, SpriteDatabasesAnswerTheFirstMappingOrWarn) {
    CardRarityToSpriteDatabase rarities;
    // Rare appears twice: the first match is the answer, so the later icon is never returned.
    rarities.mappings = {{CardRarity::Rare, NamedSprite("rare_a")}, {CardRarity::Rare, NamedSprite("rare_b")},
                         {CardRarity::Epic, NamedSprite("epic")}};
    EXPECT_EQ(rarities.GetSprite(CardRarity::Rare), rarities.mappings[0].icon);
    // A missing entry returns null along with the warning, so a caller must cope with having no
    // sprite.
    EXPECT_EQ(rarities.GetSprite(CardRarity::Common), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No sprite found in the database for card with rarity: Common"));
    CurrencyToSpriteDatabase currencies;
    currencies.currencyMappings = {{CurrencyType::Coins, NamedSprite("coin")}};
    EXPECT_EQ(currencies.GetSprite(CurrencyType::Coins), currencies.currencyMappings[0].icon);
    EXPECT_EQ(currencies.GetSprite(CurrencyType::Gems), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No sprite found in the database for currency type: Gems"));
}

TEST_F(UiHelpersTest, MultiTextSetsEveryLabelAndTheLinkOpenerOpensTheTappedLink) {
    MultiText& multi = UiObject("Multi", root).AddComponent<MultiText>();
    auto& a = UiObject("A", root).AddComponent<engine::ui::TextLabel>();
    auto& b = UiObject("B", root).AddComponent<engine::ui::TextLabel>();
    // The empty middle reference must be skipped: the labels on both sides of it have to change.
    multi.texts = {engine::Ref(&a), engine::Ref<engine::ui::TextLabel>(), engine::Ref(&b)};
    multi.SetText("x2");
    multi.SetColor(engine::Color::red());
    multi.SetFontSize(33.0f);
    for (const auto* label : {&a, &b}) {
        EXPECT_EQ(label->text(), "x2");
        EXPECT_EQ(label->color(), engine::Color::red());
        EXPECT_FLOAT_EQ(label->fontSize(), 33.0f);
    }

    // A 400 x 100 label in the middle of the 1080 x 1920 screen, upper-left aligned: "Read the "
    // is 90 wide, the link spans 90..140 of the first line.
    engine::GameObject& terms = UiObject("Terms", root);
    terms.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({400.0f, 100.0f});
    auto& label = terms.AddComponent<engine::ui::TextLabel>();
    label.SetFontSize(20.0f);
    label.SetText("Read the <link=\"https://example.com/terms\">terms</link> now");
    terms.AddComponent<HyperLinkOpener>();
    StepFrames(1);
    auto& browser = world().Service<engine::web::Browser>();
    // The label's left edge is at 540 - 200 = 340, and it spans 910 to 1010 in height, so 1000
    // falls in its top line. An offset of 50 hits plain text and opens nothing; 100 lies inside
    // the link.
    engine::ui::UiDriver::ClickAt({340.0f + 50.0f, 1000.0f});
    EXPECT_TRUE(browser.OpenedUrls().empty());
    engine::ui::UiDriver::ClickAt({340.0f + 100.0f, 1000.0f});
    EXPECT_EQ(browser.OpenedUrls(), std::vector<std::string>{"https://example.com/terms"});
}

}  // namespace
