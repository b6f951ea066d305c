/*
 * Checks a scrolling grid that keeps views only for the lines in sight and rebinds them to other
 * items as the content moves. The fixture builds a 300 x 400 viewport with 100 x 100 cells and
 * fifty numbered cards, but leaves the grid empty so that a test can configure it first. Fill()
 * then adds the cards and builds. Tests scroll, sort or replace the items and read back which card
 * numbers the active views show, along with pool size and bind counts.
 */
#include "UiTestSupport.h"

#include "platform/ui/GridItemView.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace uitest {
namespace {

struct Card : GridItemData {
    explicit Card(int n) : number(n) {}
    int number;
};

// Shows its card's number; counts its bindings.
class CardView : public GridItemView {
public:
    // The cast relies on the grid holding nothing but Card items in these tests.
    void SetData(GridItemData& data) override {
        shown = static_cast<Card&>(data).number;
        ++bindings;
    }
    // No card has the number -1, so a view that was never bound stands out in Shown().
    int shown = -1;
    int bindings = 0;
};
// Adds nothing but a distinct type, by which a dynamic_cast can tell which template a view came
// from.
class UpgradableCardView : public CardView {};

class ScrollGridTest : public UiTest {
protected:
    ScrollGridTest() {
        RectTransform& view = Rect("Cards", {0, 0}, {300, 400});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // The content starts with no size; building the grid gives it its height from the number
        // of lines.
        RectTransform& content = Rect("Content", view.transform(), {0, 0}, {0, 0});
        scroll->SetContent(&content);
        grid = &view.gameObject().AddComponent<ScrollGrid>();
        grid->cellSize = {100, 100};
        world().templates().Register("CardView", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
            root.AddComponent<CardView>();
        });
        world().templates().Register("UpgradableCardView", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<UpgradableCardView>();
        });
        grid->SetTemplates(world().templates().Find("CardView"), world().templates().Find("UpgradableCardView"));
        for (int i = 0; i < 50; ++i) cards.push_back(std::make_shared<Card>(i));
    }
    // The items are added first and laid out by a single Build() at the end.
    void Fill() {
        for (const auto& c : cards) grid->AddItem(c);
        grid->Build();
    }
    // A set drops order and repeats, so it tells which cards are shown but not how often. The cast
    // holds for both templates, since UpgradableCardView derives from CardView.
    std::set<int> Shown() const {
        std::set<int> shown;
        for (GridItemView* v : grid->activeViews()) shown.insert(static_cast<CardView*>(v)->shown);
        return shown;
    }
    // Half open: Range(0, 15) holds 0 to 14.
    static std::set<int> Range(int from, int to) {
        std::set<int> s;
        for (int i = from; i < to; ++i) s.insert(i);
        return s;
    }

    ScrollRect* scroll = nullptr;
    ScrollGrid* grid = nullptr;
    std::vector<std::shared_ptr<Card>> cards;
};

TEST_F(ScrollGridTest, OnlyTheLinesInViewHaveViews) {
    Fill();
    EXPECT_EQ(grid->cellsPerLineInUse(), 3);  // 300 wide / 100
    // 50 cards at 3 per line fill 16 lines and leave 2 cards for a 17th, which makes the content
    // 1700 high.
    EXPECT_EQ(grid->lineCount(), 17);
    EXPECT_EQ(grid->poolSize(), 15);          // 4 lines in view, plus one
    EXPECT_EQ(Shown(), Range(0, 15));
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 1700);
    // Item 4 sits in the second line, middle column.
    GridItemView* view = grid->ViewFor(*cards[4]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->itemIndex(), 4);
    // From the viewport's top left corner (390, 1160), one and a half cells right and one and a
    // half down give (540, 1010).
    EXPECT_EQ(Vector2(view->rectTransform().worldCenter()), Vector2(540 - 150 + 150, 960 + 200 - 150));
    EXPECT_EQ(grid->ViewFor(*cards[30]), nullptr);
}

TEST_F(ScrollGridTest, ScrollingRebindsTheViewsThatLeftTheView) {
    Fill();
    const int bindsAfterBuild = grid->bindCount();
    // Scroll down by two lines and a half: the window now starts at line 2.
    scroll->SetVerticalNormalizedPosition(1.0f - 250.0f / 1300.0f);
    EXPECT_EQ(grid->firstVisibleLine(), 2);
    EXPECT_EQ(Shown(), Range(6, 21));
    EXPECT_EQ(grid->poolSize(), 15);
    EXPECT_EQ(grid->bindCount() - bindsAfterBuild, 6);  // only two lines were rebound

    // Dragging through the event system scrolls as well: 400 up in steps of 50, of which the
    // first step only starts the drag, takes the content to 600.
    events().Drag(Screen({0, -150}), Screen({0, 250}), 8);
    EXPECT_EQ(grid->firstVisibleLine(), 6);
    EXPECT_EQ(Shown(), Range(18, 33));
    StepFrames(2);
    EXPECT_EQ(Shown(), Range(18, 33));

    // At the end the window holds the last lines.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(Shown().count(49));
    EXPECT_FALSE(Shown().count(30));
}

TEST_F(ScrollGridTest, SortRefreshesAndCentreBringsAnItemIntoView) {
    Fill();
    // A negative result puts a first, so b minus a sorts from the highest number down. The views
    // show the new order without another Build().
    grid->Sort([](const GridItemData& a, const GridItemData& b) {
        return static_cast<const Card&>(b).number - static_cast<const Card&>(a).number;
    });
    EXPECT_EQ(Shown(), Range(35, 50));
    EXPECT_EQ(grid->IndexOf(*cards[49]), 0);

    // Card 9 is now at index 40: line 13, centre 1350 of 1700, so the view scrolls to 1150.
    ASSERT_TRUE(grid->CenterOn(*cards[9]));
    // Half the viewport, 200, is taken from the item's centre at 1350 to get the offset. Position
    // 1 is the top and 0 the bottom of the 1300 that can be scrolled.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 1150.0f / 1300.0f, 1e-4f);
    GridItemView* view = grid->ViewFor(*cards[9]);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->rectTransform().worldCenter().y, 960.0f, 1e-2f);
    // Near the end the position is clamped.
    ASSERT_TRUE(grid->CenterOn(*cards[0]));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    Card stranger(99);
    EXPECT_FALSE(grid->CenterOn(stranger));
}

TEST_F(ScrollGridTest, SecondTemplateAndReplacedItems) {
    // Chosen before Fill(), so the views are made from the second template from the start.
    grid->SetUseSecondTemplate(true);
    Fill();
    ASSERT_FALSE(grid->activeViews().empty());
    EXPECT_NE(dynamic_cast<UpgradableCardView*>(grid->activeViews()[0]), nullptr);

    std::vector<std::shared_ptr<GridItemData>> few = {cards[7], cards[8]};
    grid->SetItems(few);
    EXPECT_EQ(Shown(), (std::set<int>{7, 8}));
    // Views beyond the two in use do not count as active, even though the earlier build needed
    // fifteen.
    EXPECT_EQ(grid->activeViews().size(), 2u);
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 100);
    grid->Clear();
    EXPECT_TRUE(grid->activeViews().empty());
}

TEST_F(ScrollGridTest, ATemplateWithoutAViewIsReported) {
    world().templates().Register("Plain", [](GameObject& root) { root.AddComponent<RectTransform>(); });
    grid->SetTemplates(world().templates().Find("Plain"));
    grid->AddItem(cards[0], true);
    // The name ends in "(Clone)" because it is an instance of the template that gets checked, not
    // the template itself. That instance does not enter the pool.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Item template 'Plain(Clone)' of ScrollGrid 'Cards' has no GridItemView"));
    EXPECT_EQ(grid->poolSize(), 0);
}

}  // namespace
}  // namespace uitest
