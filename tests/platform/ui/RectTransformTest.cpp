/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a rect,
 * and how that rect maps to screen pixels. The first three tests build a 400 x 200 parent at the
 * canvas centre, place children in it and compare corners, sizes and offsets with figures worked
 * out by hand. The fixture's canvas has scale 1, so canvas units and pixels agree until the last
 * test adds a scaler and changes the screen size.
 */
#include "UiTestSupport.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasScaler.h"

namespace uitest {
namespace {

constexpr float kEps = 1e-3f;

// A failure is reported at these lines and does not stop the test, so loops need a SCOPED_TRACE to
// tell which case failed.
void ExpectVec(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, GeometryFollowsAnchorsPivotAndSize) {
    RectTransform& parent = Rect("Parent", {0, 0}, {400, 200});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        engine::ui::Rect rect;  // local, relative to the pivot
        Vector2 worldLowerLeft;
    };
    // The parent spans (340..740, 860..1060) on screen.
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {500, 955}},
        {"stretched, pivot lower left", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {-20, -10}, {0, 0, 380, 190}, {340, 860}},
        {"top-right corner anchor, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {685, 1005}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 30}, {-150, -15, 300, 30}, {390, 945}},
    };
    // First case: the anchor point is the parent's centre (540, 960), the anchored position moves
    // the pivot to (550, 980), and half the size back from there is (500, 955). On a stretched
    // axis the size delta is added to the anchor span, so -20 on 400 gives 380.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Rect("Child", parent.transform(), {0, 0}, {100, 100});
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt.rect(), c.rect);
        ExpectVec(Vector2(rt.GetWorldCorners()[0]), c.worldLowerLeft);
        ExpectVec(rt.anchoredPosition(), c.anchored);
        rt.gameObject().SetActive(false);
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgePlacement) {
    RectTransform& parent = Rect("Parent", {0, 0}, {400, 200});
    RectTransform& rt = Rect("Child", parent.transform(), {0, 0}, {100, 100});
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectVec(rt.offsetMin(), {10, 20});
    ExpectVec(rt.offsetMax(), {-30, -40});
    // The offsets are measured from the anchor corners: 400 - 10 - 30 = 360 wide and 200 - 20 - 40
    // = 140 high.
    ExpectVec(rt.size(), {360, 140});
    ExpectVec(Vector2(rt.GetWorldCorners()[0]), {350, 880});

    // Only the vertical axis changes. The left edge keeps its offset of 10 (x = 350), and the top
    // edge goes to 1060 - 15 = 1045.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    ExpectVec(Vector2(rt.GetWorldCorners()[1]), {350, 1045});  // top-left corner 15 below the top
    EXPECT_NEAR(rt.size().y, 60, kEps);

    // The horizontal anchors still span the parent's 400, so a width of 100 is held as a size
    // delta of -300.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.size().x, 100, kEps);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRect) {
    RectTransform& parent = Rect("Parent", {0, 0}, {400, 200});
    RectTransform& stretched = Rect("Stretched", parent.transform(), {0, 0}, {0, 0});
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-20, -20});
    RectTransform& corner = Rect("Corner", parent.transform(), {0, 0}, {50, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-25, -25});
    RectTransform& grandchild = Rect("Grandchild", stretched.transform(), {0, 0}, {0, 0});
    grandchild.SetAnchors({0, 0}, {1, 1});

    // The new size must pass through two levels: 600 - 20 = 580 for the stretched child, and the
    // same for the grandchild, whose size delta is zero.
    parent.SetSizeDelta({600, 300});
    ExpectVec(stretched.size(), {580, 280});
    ExpectVec(grandchild.size(), {580, 280});
    ExpectVec(corner.anchoredPosition(), {-25, -25});
    // The corner child stays 25 in from the parent's top right (840, 1110).
    ExpectVec(Vector2(corner.worldCenter()), {815, 1085});
    parent.SetPivot({0, 0});  // the parent's rect moves; its children keep their anchored positions
    ExpectVec(corner.anchoredPosition(), {-25, -25});
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughAnOverlayCanvas) {
    RectTransform& rt = Rect("Box", {100, 0}, {200, 100});
    Vector2 local;
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({650, 970}, nullptr, local));
    ExpectVec(local, {10, 10});
    // The box spans x 540..740 and y 910..1010. A point exactly on the right and top edges still
    // counts as inside.
    EXPECT_TRUE(rt.ContainsScreenPoint({740, 1010}, nullptr));
    EXPECT_FALSE(rt.ContainsScreenPoint({741, 1010}, nullptr));
    // Padding (left, bottom, right, top) moves the edges in; negative grows the area.
    EXPECT_FALSE(rt.ContainsScreenPoint({735, 1010}, nullptr, {0, 0, 10, 0}));
    // A right padding of -10 moves the edge from 740 to 750, so 745 is inside.
    EXPECT_TRUE(rt.ContainsScreenPoint({745, 1010}, nullptr, {0, 0, -10, 0}));
    // Scaling works about the central pivot: the box now spans x 440..840 and y 860..1060, while
    // its centre stays put.
    rt.transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(rt.ContainsScreenPoint({840, 1050}, nullptr));
    ExpectVec(RectTransform::WorldToScreenPoint(nullptr, rt.worldCenter()), {640, 960});
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenThroughItsScaler) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 1.0f;  // match height
    // Applies the settings without stepping a frame; the later changes are picked up by StepFrames
    // instead.
    scaler.Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectVec(canvas->size(), {1080, 1920});

    auto& input = world().Service<input::InputSystem>();
    input.SetScreenSize(1440, 2560);
    StepFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 2560.0f / 1920.0f, 1e-5f);
    ExpectVec(canvas->size(), {1080, 1920});
    // World corners are in pixels while size() is in canvas units: 1080 x 1.3333 = 1440.
    ExpectVec(Vector2(canvasRect->GetWorldCorners()[2]), {1440, 2560});

    scaler.matchWidthOrHeight = 0.0f;  // match width: 1440 / 1080
    input.SetScreenSize(1440, 1920);
    StepFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 1440.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvas->size().y, 1920.0f * 1080.0f / 1440.0f, 1e-2f);

    // A child canvas reports the root's scale and mode and is not a root.
    GameObject& inner = CreateObject("Inner", &canvasObject->transform());
    inner.AddComponent<RectTransform>();
    Canvas& nested = inner.AddComponent<Canvas>();
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(nested.rootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested.scaleFactor(), canvas->scaleFactor());
    // The search starts at the object itself, so it finds the nested canvas before the root.
    EXPECT_EQ(Canvas::FindEnclosing(inner), &nested);
}

}  // namespace
}  // namespace uitest
