/*
 * Checks the sizes and positions that layout groups, grids and content size fitters give their
 * children and themselves. Changes to a group or a child are picked up in the pre-render pass, so
 * a test steps a frame, or forces the rebuild, before it measures. Positions are compared through
 * TopLeft, which makes them independent of anchors and pivots.
 */
#include "UiTestSupport.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

namespace uitest {
namespace {

class LayoutTest : public UiTest {
protected:
    // Top-left corner of a child in its parent's rect (x from the left, y down from the top).
    static Vector2 TopLeft(const RectTransform& child) {
        // The child must have a parent with a RectTransform, as the pointer is used unchecked.
        // Both rects are measured from their own pivots and the local position joins them. In a
        // 300 x 600 parent with a centred pivot, a corner at (-140, 280) gives -140 + 150 = 10 and
        // 300 - 280 = 20.
        const RectTransform* parent = child.parentRect();
        const engine::ui::Rect pr = parent->rect();
        const Vector3 corner = child.GetLocalCorners()[1];
        const Vector3 inParent = child.transform().localPosition() + corner;
        return {inParent.x - pr.xMin(), pr.yMax() - inParent.y};
    }
    RectTransform& Child(RectTransform& parent, const char* name, Vector2 size, float preferredHeight = -1.0f) {
        RectTransform& rt = Rect(name, parent.transform(), {0, 0}, size);
        // A negative height means no LayoutElement at all, while 0 is a real preference. Tests
        // that add their own element rely on the default.
        if (preferredHeight >= 0.0f) rt.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(preferredHeight);
        return rt;
    }
};

void ExpectVec(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenInThePreRenderPass) {
    RectTransform& column = Rect("Column", {0, 0}, {300, 600});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the children get 300 - 10 - 10 = 280 of width and start 20 below
    // the top.
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    RectTransform& a = Child(column, "A", {50, 50}, 100);
    RectTransform& b = Child(column, "B", {50, 50}, 40);

    // Nothing moves until the pre-render pass.
    ExpectVec(a.size(), {50, 50});
    StepFrames(1);
    ExpectVec(a.size(), {280, 100});
    ExpectVec(TopLeft(a), {10, 20});
    ExpectVec(b.size(), {280, 40});
    // Top padding, A and the spacing: 20 + 100 + 5 = 125.
    ExpectVec(TopLeft(b), {10, 125});
    EXPECT_FLOAT_EQ(group.preferredHeight(), 20 + 100 + 5 + 40);

    // Deactivating a child and adding one are noticed at the next pass.
    a.gameObject().SetActive(false);
    RectTransform& c = Child(column, "C", {10, 10}, 30);
    StepFrames(1);
    ExpectVec(TopLeft(b), {10, 20});
    // A no longer takes up room, so B moves up to 20 and C follows at 20 + 40 + 5 = 65.
    ExpectVec(TopLeft(c), {10, 65});

    // Reordering, and an element asking out of the layout.
    c.transform().SetAsFirstSibling();
    // B has a LayoutElement because Child was given a height for it; without one this pointer
    // would be null.
    b.gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    StepFrames(1);
    ExpectVec(TopLeft(c), {10, 20});
    const int rebuilds = ui().layoutRebuildCount();
    StepFrames(2);
    EXPECT_EQ(ui().layoutRebuildCount(), rebuilds);  // nothing changed, nothing rebuilt
}

TEST_F(LayoutTest, ForceExpandSharesTheSurplusAndAlignmentPlacesTheRest) {
    RectTransform& row = Rect("Row", {0, 0}, {400, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    RectTransform& a = Child(row, "A", {50, 50});
    RectTransform& b = Child(row, "B", {50, 50});
    a.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(100);
    b.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Surplus 400 - 160 = 240 shared by two flexible children.
    ExpectVec(a.size(), {220, 100});
    // Each child gets 120 on top of its preferred width: A is 100 + 120 = 220 wide, and B starts
    // after the spacing at 230.
    ExpectVec(TopLeft(b), {230, 0});

    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildControlHeight(false);
    group.SetChildAlignment(TextAnchor::MiddleRight);
    // Heights are the children's own again.
    a.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    // Needed because the first rebuild stretched both to 100, and the group no longer sets
    // heights.
    b.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectVec(a.size(), {100, 50});
    // The children and the gap take 100 + 10 + 50 = 160. Aligned right they start at 400 - 160 =
    // 240, and centred vertically at (100 - 50) / 2 = 25.
    ExpectVec(TopLeft(a), {240, 25});
    ExpectVec(TopLeft(b), {350, 25});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGroupAndText) {
    RectTransform& list = Rect("List", {0, 0}, {300, 10});
    list.SetPivot({0.5f, 1.0f});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child(list, "Row", {10, 10}, 50);
    StepFrames(1);
    // 4 rows of 50. The width keeps its 300, since only the vertical fit is set.
    EXPECT_FLOAT_EQ(list.size().y, 200);
    EXPECT_FLOAT_EQ(list.size().x, 300);

    GameObject& labelObject = CreateObject("Label", &canvasObject->transform());
    labelObject.AddComponent<RectTransform>();
    TextLabel& label = labelObject.AddComponent<TextLabel>();
    label.SetFontSize(20);
    labelObject.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The tags must not count towards the width, or the label would come out wider than its 5
    // visible characters.
    label.SetText("<b>Hello</b>");
    StepFrames(1);
    EXPECT_FLOAT_EQ(label.rectTransform().size().x, 50);  // 5 characters x 0.5 x 20
    label.SetText("Hello, world");
    // Runs the layout at once, without a frame: 12 characters x 0.5 x 20 = 120.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(label.rectTransform().size().x, 120);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform& grid = Rect("Grid", {0, 0}, {340, 400});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.SetCellSize({100, 50});
    g.SetSpacing({20, 10});
    g.SetPadding({0, 0, 0, 0});
    std::vector<RectTransform*> cells;
    // The size of 1 x 1 is only a start value; the grid gives each child the cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, "Cell", {1, 1}));
    StepFrames(1);
    // Three columns fit in 340.
    ExpectVec(TopLeft(*cells[0]), {0, 0});
    // Three cells and two gaps take exactly 3 x 100 + 2 x 20 = 340, so the third starts at 240 and
    // the fourth wraps to y = 50 + 10 = 60.
    ExpectVec(TopLeft(*cells[2]), {240, 0});
    ExpectVec(TopLeft(*cells[3]), {0, 60});
    ExpectVec(cells[4]->size(), {100, 50});

    g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.SetConstraintCount(2);
    g.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    StepFrames(1);
    // Filling now starts at the right, but the block of two columns, 220 wide, still sits at the
    // left: the first cell is at 100 + 20 = 120 and the second at 0.
    ExpectVec(TopLeft(*cells[0]), {120, 0});
    ExpectVec(TopLeft(*cells[1]), {0, 0});
    ExpectVec(TopLeft(*cells[4]), {120, 120});
    // 5 cells in 2 columns need 3 rows, the last one half filled.
    EXPECT_FLOAT_EQ(g.preferredHeight(), 3 * 50 + 2 * 10);
}

}  // namespace
}  // namespace uitest
