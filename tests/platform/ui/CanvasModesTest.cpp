/*
 * Checks where a canvas ends up and what the pointer can hit on it in camera, world-space and
 * overlay placement, then covers the scene view, the UI driver and free scrolling. Panels are
 * placed by offsets from the centre of their parent, while raycasts and reported centres are in
 * screen pixels. The fixture's canvas is centred on pixel (540, 960), so an offset of (200, -300)
 * on it is pixel (740, 660). Clicks and driver calls act at once, but springing back and coasting
 * need stepped frames.
 */
#include "UiTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSceneView.h"
#include "platform/ui/testing/UiDriver.h"

namespace uitest {
namespace {

class CanvasModesTest : public UiTest {};

TEST_F(CanvasModesTest, CameraCanvasSitsInFrontOfItsCameraAndTakesClicks) {
    GameObject& cameraObject = CreateObject("UICamera");
    // Ten units behind the origin, so that a plane distance of 10 puts the canvas at z = 0.
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(10);
    canvas->SetWorldCamera(&camera);
    EXPECT_EQ(canvas->eventCamera(), &camera);
    // The canvas plane passes through the origin and spans the view there.
    EXPECT_NEAR(canvasObject->transform().position().z, 0.0f, 1e-4f);
    // The visible height at a distance is 2 x distance x tan(half the view angle): 2 x 10 x tan 30
    // degrees, about 11.55 units. Corner 0 is the bottom left and corner 1 the top left, so their
    // difference in y is the canvas height.
    const float worldHeight = 2.0f * 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(canvasRect->GetWorldCorners()[1].y - canvasRect->GetWorldCorners()[0].y, worldHeight, 1e-3f);

    int clicks = 0;
    Image& image = Panel("Button", {200, -300}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    Subscription s = button.onClick.Subscribe([&] { ++clicks; });
    // The panel is 200 wide around x = 200 and spans 100 to 300, so 250 lies on it and 320 misses
    // by 20. The miss must return false and leave the counter at 1.
    EXPECT_TRUE(events().ClickAt(Screen({250, -300})));
    EXPECT_FALSE(events().ClickAt(Screen({320, -300})));
    EXPECT_EQ(clicks, 1);
    const Vector2 center = UiDriver::State(image.gameObject()).screenCenter;
    EXPECT_NEAR(center.x, 740.0f, 0.05f);
    EXPECT_NEAR(center.y, 660.0f, 0.05f);

    // Without a camera the canvas falls back to the overlay placement.
    canvas->SetWorldCamera(nullptr);
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    EXPECT_TRUE(events().ClickAt(Screen({250, -300})));
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasModesTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    GameObject& cameraObject = CreateObject("Main Camera");
    // The board is given no camera of its own, so the raycast has to find this one by its tag.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    // A canvas places itself as an overlay until told otherwise: set the mode, then the pose.
    GameObject& boardObject = CreateObject("Board");
    RectTransform& boardRect = boardObject.AddComponent<RectTransform>();
    Canvas& board = boardObject.AddComponent<Canvas>();
    board.SetRenderMode(RenderMode::WorldSpace);
    boardObject.transform().SetPosition({0, 0, 5});
    // At a scale of 0.01 the board is 2 world units wide and the sign on it 1 unit.
    boardObject.transform().SetLocalScale(Vector3(0.01f));
    boardRect.SetSizeDelta({200, 200});
    Image& sign = Panel("Sign", boardObject.transform(), {0, 0}, {100, 100});
    EXPECT_EQ(events().Raycast({540, 960}).gameObject.get(), &sign.gameObject());
    // The sign is 1 unit wide, 5 units away: at 60 degrees of view over 1920 pixels a pixel
    // there is 0.003 units, so its edge lies 166 pixels right of the centre.
    EXPECT_EQ(events().Raycast({700, 960}).gameObject.get(), &sign.gameObject());
    // Pixel 700 is 160 right of the centre column 540 and still on the sign; 710 is 170 right of
    // it and past the edge. That ray does cross the board, but the board has no graphic of its own
    // to hit.
    EXPECT_EQ(events().Raycast({710, 960}).gameObject.get(), nullptr);
    EXPECT_TRUE(boardRect.transform().position() == Vector3(0, 0, 5));
}

TEST_F(CanvasModesTest, SceneViewConnectsCameraTargetAndImage) {
    GameObject& cameraObject = CreateObject("ShowcaseCamera");
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    RectTransform& rt = Rect("Showcase", {0, 0}, {512, 256});
    RawImage& image = rt.gameObject().AddComponent<RawImage>();
    UiSceneView& view = rt.gameObject().AddComponent<UiSceneView>();
    // Set before SetCamera, the call that joins the three: afterwards the camera carries this
    // mask.
    view.cullingMask = 1 << 9;
    view.SetCamera(&camera);
    // An ASSERT, because the next line calls through the target and must not run without one.
    ASSERT_TRUE(view.target());
    EXPECT_EQ(view.target()->width(), 512);
    EXPECT_EQ(camera.targetTexture(), view.target());
    EXPECT_EQ(image.texture(), view.target());
    EXPECT_EQ(camera.cullingMask(), 1 << 9);
    view.Release();
    // Release has to undo both ends, or the camera or the image would keep hold of the texture.
    EXPECT_FALSE(camera.targetTexture());
    EXPECT_FALSE(image.texture());
}

TEST_F(CanvasModesTest, DriverClicksByPathTypesAndReadsState) {
    Image& panel = Panel("Popup", {0, 0}, {600, 600});
    Image& ok = Panel("Ok", panel.transform(), {0, -200}, {200, 80});
    Button& button = ok.gameObject().AddComponent<Button>();
    int clicks = 0;
    Subscription s = button.onClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(UiDriver::Click("Canvas/Popup/Ok"));
    EXPECT_EQ(clicks, 1);
    // A path that leads nowhere is reported twice, by the return value and by an error in the log.
    EXPECT_FALSE(UiDriver::Click("Canvas/Popup/Missing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UiDriver: no active object at 'Canvas/Popup/Missing'"));

    Image& fieldImage = Panel("Field", panel.transform(), {0, 100}, {400, 80});
    InputField& field = fieldImage.gameObject().AddComponent<InputField>();
    std::string ended;
    Subscription e = field.onEndEdit.Subscribe([&](std::string& t) { ended = t; });
    EXPECT_TRUE(UiDriver::Type(field, "Player1"));
    // Ending the edit is a step of its own after typing, and it delivers the text to onEndEdit.
    UiDriver::EndEdit(field);
    EXPECT_EQ(ended, "Player1");

    const WidgetState state = UiDriver::State("Canvas/Popup/Field");
    EXPECT_TRUE(state.found);
    EXPECT_EQ(state.text, "Player1");
    EXPECT_TRUE(state.interactable);
    EXPECT_EQ(state.size, Vector2(400, 80));
    // The popup is centred and the field sits 100 above its middle: x = 540, y = 960 + 100 = 1060.
    EXPECT_EQ(state.screenCenter, Vector2(540, 1060));
    EXPECT_FALSE(UiDriver::State("Nothing/Here").found);
}

TEST_F(CanvasModesTest, ElasticScrollSpringsBackAndInertiaCoasts) {
    RectTransform& viewRect = Rect("List", {0, 0}, {400, 400});
    viewRect.gameObject().AddComponent<Image>();
    ScrollRect& scroll = viewRect.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Rect("Content", viewRect.transform(), {0, 0}, {400, 1200});
    // With anchors and pivot on the top edge, y = 0 shows the top of the content and a growing y
    // moves it up. 1200 of content in a view of 400 leaves 1200 - 400 = 800 to scroll. The size
    // delta of 0 in x makes it as wide as the view.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1200});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.horizontal = false;

    // Pulled down past the top: rubber-banded while dragging, back at the top afterwards.
    UiDriver::DragScrollView(scroll, {0, -210}, 21);
    const float pulled = content.anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The pointer went 210 pixels in 21 steps; the content has to lag behind it.
    EXPECT_GT(pulled, -200.0f);
    StepSeconds(1.0);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.5f);

    // A fling inside the bounds keeps going and slows down.
    scroll.SetVerticalNormalizedPosition(1.0f);
    // The fling starts at y = 0, and a positive velocity carries the content up towards the end at
    // 800.
    scroll.SetVelocity({0, 1000});
    StepFrames(1);
    const float afterOne = content.anchoredPosition().y;
    EXPECT_GT(afterOne, 10.0f);
    StepSeconds(0.5);
    EXPECT_GT(content.anchoredPosition().y, afterOne);
    EXPECT_LT(scroll.velocity().y, 1000.0f);
    StepSeconds(5.0);
    // This comparison leaves almost no tolerance, so a velocity that merely keeps shrinking is not
    // enough: the coasting has to come to a stop.
    EXPECT_FLOAT_EQ(scroll.velocity().y, 0.0f);
    // The end of the range at 800, plus half a unit of tolerance.
    EXPECT_LE(content.anchoredPosition().y, 800.5f);
}

}  // namespace
}  // namespace uitest
