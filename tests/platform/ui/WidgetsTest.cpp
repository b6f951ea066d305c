/*
 * Checks the standard widgets through their public calls and through simulated pointer and
 * keyboard input. Each test builds its widgets on the fixture's canvas, subscribes to their events
 * where it needs to, and compares both the resulting state and the exact list of events. Input
 * given through the event system acts at once, whereas typed text and key presses are taken up by
 * the next stepped frame. Mesh contents appear only after a frame or a forced canvas update.
 */
#include "UiTestSupport.h"

#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropShadow.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndReportsOnlyChanges) {
    GameObject& groupObject = CreateObject("Tabs", &canvasObject->transform());
    groupObject.AddComponent<RectTransform>();
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    std::vector<Subscription> subs;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 200 apart and 100 wide, so a click at x = 200 can only land on tab 1.
        Image& img = Panel("Tab" + std::to_string(i), groupObject.transform(), {i * 200.0f, 0}, {100, 100});
        Toggle& t = img.gameObject().AddComponent<Toggle>();
        // The mark covers the middle of its tab, just where the clicks land, and they must still
        // reach the toggle on the parent.
        Image& mark = Panel("Check", img.transform(), {0, 0}, {20, 20});
        t.SetGraphic(&mark);
        t.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time the event
        // fires; the shared list is captured by reference.
        subs.push_back(t.onValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    // The mark reaches full alpha without a stepped frame.
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->fadeAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->fadeAlpha(), 0.0f);
    events().ClickAt(Screen({200, 0}));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    // Clicking the one that is on does not turn it off: the group does not allow all off.
    events().ClickAt(Screen({200, 0}));
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[1]->SetIsOn(true);  // no change, no event
    // The order matters: the toggle being switched off reports before the one being switched on.
    // The repeated click and the repeated SetIsOn(true) add nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));

    group.SetAllowSwitchOff(true);
    events().ClickAt(Screen({200, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
    toggles[2]->SetIsOnWithoutNotify(true);
    // The last entry is still tab 1 going off, which shows that tab 2 was turned on silently.
    EXPECT_EQ(changes.back(), "1-");
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    RectTransform& track = Rect("Slider", {0, 0}, {400, 40});
    Slider& slider = track.gameObject().AddComponent<Slider>();
    track.gameObject().AddComponent<Image>();
    // With stretched anchors and no size delta the area covers the whole track, so the fill's
    // anchors are fractions of the track's length.
    RectTransform& area = Rect("FillArea", track.transform(), {0, 0}, {0, 0});
    area.SetAnchors({0, 0}, {1, 1});
    RectTransform& fill = Rect("Fill", area.transform(), {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    std::vector<float> values;
    Subscription sub = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // Out-of-range input is clamped before it is stored and reported: the event carries 10, not
    // 25.
    slider.SetValue(25);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(10);
    // 10 is already whole, so switching the mode changes nothing and sends no event.
    slider.SetWholeNumbers(true);
    slider.SetValue(2.5f);  // half to even
    EXPECT_FLOAT_EQ(slider.value(), 2);
    // The slider shows its value by moving the fill's right anchor: 2 of 10 is 0.2.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.2f);
    slider.SetValueWithoutNotify(7);
    // Four setter calls led to two events: the second 10 was no change, and the 7 was set without
    // notification.
    EXPECT_EQ(values, (std::vector<float>{10, 2}));

    // Pressing three quarters along the track.
    events().PointerDown(Screen({100, 0}));
    // The track runs from -200 to 200, so x = 100 is (100 + 200) / 400 = 0.75 of the way.
    EXPECT_FLOAT_EQ(slider.value(), 8);  // 7.5 rounds to even
    events().PointerMove(Screen({-200, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 0);
    events().PointerUp(Screen({-200, 0}));
    slider.SetInteractable(false);
    // This is the right end, which would give 10 if the slider still reacted.
    events().ClickAt(Screen({200, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWithinItsLimitAndEndsTheEdit) {
    Image& box = Panel("Name", {0, 0}, {400, 80});
    InputField& field = box.gameObject().AddComponent<InputField>();
    GameObject& labelObject = CreateObject("Text", &box.transform());
    labelObject.AddComponent<RectTransform>();
    TextLabel& label = labelObject.AddComponent<TextLabel>();
    Image& placeholder = Panel("Placeholder", box.transform(), {0, 0}, {400, 80});
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    // The limit counts characters, not bytes: "ZoëSk" is allowed although it takes six bytes in
    // UTF-8.
    field.SetCharacterLimit(5);
    std::vector<std::string> changed, ended;
    // The handlers receive a reference to the text, so they store a copy of what it holds at that
    // moment.
    Subscription a = field.onValueChanged.Subscribe([&](std::string& t) { changed.push_back(t); });
    Subscription b = field.onEndEdit.Subscribe([&](std::string& t) { ended.push_back(t); });
    // The placeholder is enabled while the text is empty and disabled once something has been
    // typed.
    EXPECT_TRUE(placeholder.enabled());

    events().ClickAt(Screen({0, 0}));
    ASSERT_TRUE(field.isFocused());
    auto& input = world().Service<input::InputSystem>();
    input.TypeText("Zoë");
    StepFrames(1);
    EXPECT_EQ(field.text(), "Zoë");
    EXPECT_EQ(label.text(), "Zoë");
    EXPECT_FALSE(placeholder.enabled());
    input.TypeText("Sky!!");  // only two more characters fit
    StepFrames(1);
    EXPECT_EQ(field.text(), "ZoëSk");
    input.PressKey(input::KeyCode::Backspace);
    StepFrames(1);
    EXPECT_EQ(field.text(), "ZoëS");
    // Backspace is let go before the next frame, so that frame acts on Return alone.
    input.ReleaseKey(input::KeyCode::Backspace);
    input.PressKey(input::KeyCode::Return);
    StepFrames(1);
    EXPECT_FALSE(field.isFocused());
    // Text typed within one frame arrives as one change: "Zoë" is reported once, not letter by
    // letter.
    EXPECT_EQ(changed, (std::vector<std::string>{"Zoë", "ZoëSk", "ZoëS"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"ZoëS"}));

    // Typing while not focused does nothing; digits only for a number field.
    input.TypeText("x");
    StepFrames(1);
    EXPECT_EQ(field.text(), "ZoëS");
    // Empties the field first, so that the number filter is tested on the appended text alone.
    field.SetText("");
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.ActivateInputField();
    // A minus sign is kept only at the front: the letter and the second minus are dropped, which
    // leaves four characters, within the limit of five.
    field.AppendText("-1a2-3");
    EXPECT_EQ(field.text(), "-123");
    field.DeactivateInputField();
    // Ending the edit from code reports the final text just as Return does.
    EXPECT_EQ(ended.back(), "-123");
}

TEST_F(WidgetsTest, TextMetricsIgnoreTagsAndFindLinks) {
    const struct {
        const char* text;
        float width, height;
    } cases[] = {
        {"abcd", 40, 24},                              // 4 x 0.5 x 20, one line of 1.2 x 20
        {"<b>ab</b><color=#ff0000>cd</color>", 40, 24},  // tags take no room
        {"ab<size=50%>cd</size>", 30, 24},             // half-size characters
        {"ab\ncdef<br>g", 40, 72},                     // three lines, the widest wins
        {"a < b", 50, 24},                             // not a tag
        {"", 0, 0},
        {"😀é", 20, 24},                               // code points, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextMetrics::Layout l = TextMetrics::Measure(c.text, 20);
        EXPECT_FLOAT_EQ(l.width, c.width);
        EXPECT_FLOAT_EQ(l.height, c.height);
    }
    EXPECT_EQ(TextMetrics::StripTags("<b>Win</b> <size=50%>x2</size>"), "Win x2");

    RectTransform& rt = Rect("Terms", {0, 0}, {400, 100});
    TextLabel& label = rt.gameObject().AddComponent<TextLabel>();
    label.SetFontSize(20);
    label.SetText("Read the <link=\"terms\">terms</link> now");
    // text() returns the string with its tags, while plainText() is what gets measured and shown.
    EXPECT_EQ(label.text(), "Read the <link=\"terms\">terms</link> now");
    EXPECT_EQ(label.plainText(), "Read the terms now");
    // Upper-left aligned: "Read the " is 90 wide, "terms" spans 90..140 of the first line.
    EXPECT_EQ(label.FindLinkAt(Screen({-200 + 100, 40}), nullptr), std::optional<std::string>("terms"));
    // 50 from the left edge is still within "Read the ", so no link is found.
    EXPECT_EQ(label.FindLinkAt(Screen({-200 + 50, 40}), nullptr), std::nullopt);
    // 18 characters x 10 = 180, so the line now runs from -90 to 90. The next probe is again 100
    // from the line's start, this time at mid height.
    label.SetAlignment(TextAnchor::MiddleCenter);  // the line (180 wide) is centred now
    EXPECT_EQ(label.FindLinkAt(Screen({-90 + 100, 0}), nullptr), std::optional<std::string>("terms"));
    EXPECT_FLOAT_EQ(label.preferredWidth(), 180);
}

TEST_F(WidgetsTest, GraphicsRebuildTheirMeshesInThePreRenderPassWhenDirty) {
    RectTransform& rt = Rect("Custom", {0, 0}, {100, 100});
    MeshGraphic& mesh = rt.gameObject().AddComponent<MeshGraphic>();
    // Captured by reference, so a test step can change what the next rebuild produces.
    int triangles = 1;
    mesh.SetPopulate([&](MeshGraphic& g, VertexHelper& vh) {
        const Color32 c(g.drawnColor());
        for (int i = 0; i < triangles; ++i) {
            // Indices count from the start of the whole mesh, so each triangle must offset its own
            // by the vertices already present.
            const auto base = static_cast<std::uint32_t>(vh.currentVertCount());
            vh.AddVert({0, 0, 0}, c, {0, 0, 0, 0});
            vh.AddVert({0, 10, 0}, c, {0, 1, 0, 0});
            vh.AddVert({10, 0, 0}, c, {1, 0, 0, 0});
            vh.AddTriangle(base, base + 1, base + 2);
        }
    });
    // Setting the populate function builds nothing yet; that waits for the frame's pre-render
    // pass.
    EXPECT_TRUE(mesh.meshVertices().empty());
    StepFrames(1);
    EXPECT_EQ(mesh.meshVertices().size(), 3u);
    EXPECT_EQ(mesh.meshRebuildCount(), 1);
    StepFrames(1);
    EXPECT_EQ(mesh.meshRebuildCount(), 1);  // clean: not rebuilt
    triangles = 2;
    // The graphic cannot see that the counter changed. Setting the colour is what marks it dirty,
    // and the rebuild then picks up both changes.
    mesh.SetColor(Color(1, 0, 0, 1));
    StepFrames(1);
    EXPECT_EQ(mesh.meshIndices().size(), 6u);
    EXPECT_EQ(mesh.meshVertices()[0].color, Color32(255, 0, 0, 255));

    // A drop shadow adds a moved, tinted copy drawn first.
    DropShadow& shadow = rt.gameObject().AddComponent<DropShadow>();
    shadow.SetEffectDistance({2, -2});
    StepFrames(1);
    // The two triangles' 6 vertices now exist twice, the shadow's copy before the originals.
    ASSERT_EQ(mesh.meshVertices().size(), 12u);
    EXPECT_EQ(mesh.meshVertices()[0].position, Vector3(2, -2, 0));
    EXPECT_EQ(mesh.meshVertices()[0].color, Color32(0, 0, 0, 128));
    // The first six indices draw the shadow. Index 6 starts the original, whose vertices now begin
    // at 6, so its indices had to be shifted.
    EXPECT_EQ(mesh.meshIndices()[6], 6u);
    // Disabling the effect dirties the graphic too: the next frame rebuilds it without the copy.
    shadow.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(mesh.meshVertices().size(), 6u);
}

TEST_F(WidgetsTest, ImageSpriteFillNativeSizeAndMaterialRestore) {
    Image& image = Panel("Icon", {0, 0}, {10, 10});
    auto texture = engine::render::Texture2D::Create(256, 128);
    // The sprite's 200 pixels per unit are twice the 100 used for the native size, which halves
    // 256 x 128.
    auto sprite = engine::render::Sprite::Create(texture, {0, 0, 256, 128}, Vector2(0.5f), 200.0f);
    sprite->SetName("coin");
    image.SetSprite(sprite);
    EXPECT_EQ(image.spriteName(), "coin");
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), Vector2(128, 64));  // pixels x 100 / 200
    EXPECT_FLOAT_EQ(image.preferredWidth(), 128);

    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(0.25f);
    // Rebuilds the mesh at once, without a stepped frame.
    Canvas::ForceUpdateCanvases();
    // Vertices 0 and 2 lie on opposite sides of the quad; a quarter of the width of 128 is 32.
    EXPECT_FLOAT_EQ(image.meshVertices()[2].position.x - image.meshVertices()[0].position.x, 32.0f);

    auto defaultMaterial = engine::render::Material::Create("UI/Default");
    auto grey = engine::render::Material::Create("UI/Greyscale");
    image.SetDefaultMaterial(defaultMaterial);
    image.SetMaterial(grey);
    EXPECT_EQ(image.material(), grey);
    // A null material means falling back to the default one set above, not drawing without any.
    image.SetMaterial(nullptr);
    EXPECT_EQ(image.material(), defaultMaterial);
}

TEST_F(WidgetsTest, ShinePlaysFromTheStartStopsAndResets) {
    Image& image = Panel("Button", {0, 0}, {10, 10});
    ShineEffect& shine = image.gameObject().AddComponent<ShineEffect>();
    shine.duration = 0.5f;
    EXPECT_FALSE(shine.IsPlaying());
    shine.Play();
    StepSeconds(0.25);
    // Half of the 0.5 second sweep has passed. The tolerance is less than one frame's advance of
    // about 0.033, so even a lag of one frame would show.
    EXPECT_NEAR(shine.location(), 0.5f, 0.02f);
    shine.Stop();
    StepSeconds(0.2);
    EXPECT_NEAR(shine.location(), 0.5f, 0.02f);
    // Passing false resumes from the halfway point. The remaining 0.25 seconds fit into the 0.4
    // stepped here, whereas a sweep from the start would still be playing.
    shine.Play(false);
    StepSeconds(0.4);
    EXPECT_FALSE(shine.IsPlaying());
    EXPECT_EQ(shine.completedSweeps(), 1);
    shine.loop = true;
    shine.Play();
    StepSeconds(1.1);
    EXPECT_TRUE(shine.IsPlaying());
    // Two full sweeps fit into 1.1 seconds and are added to the earlier one, so Play() does not
    // clear the count.
    EXPECT_EQ(shine.completedSweeps(), 3);
    shine.Reset();
    EXPECT_FALSE(shine.IsPlaying());
    EXPECT_FLOAT_EQ(shine.location(), 0.0f);
}

TEST_F(WidgetsTest, GraphicsGetARectAndCopiesOfWidgetsWorkOnTheirOwn) {
    GameObject& bare = CreateObject("Bare", &canvasObject->transform());
    // The object has no RectTransform of its own; adding the graphic supplies one.
    bare.AddComponent<Image>();
    EXPECT_NE(bare.GetComponent<RectTransform>(), nullptr);

    Image& image = Panel("Template", {-300, 0}, {100, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    int originalClicks = 0;
    Subscription s = button.onClick.Subscribe([&] { ++originalClicks; });
    GameObject* copy = Object::Instantiate(image.gameObject(), &canvasObject->transform());
    ASSERT_NE(copy, nullptr);
    auto* copyRect = copy->GetComponent<RectTransform>();
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->sizeDelta(), Vector2(100, 100));
    // Moves the copy clear of the original, so that each click below can hit only one of the two.
    copyRect->SetAnchoredPosition({300, 0});
    Button* copyButton = copy->GetComponent<Button>();
    ASSERT_NE(copyButton, nullptr);
    // The reference inside the widget must point to the copy's own image, not to the one it was
    // cloned from.
    EXPECT_EQ(copyButton->targetGraphic(), copy->GetComponent<Image>());
    int copyClicks = 0;
    Subscription c = copyButton->onClick.Subscribe([&] { ++copyClicks; });
    EXPECT_TRUE(events().ClickAt(Screen({300, 0})));
    EXPECT_EQ(copyClicks, 1);
    // The original's subscriber is not carried over to the copy, so clicking the copy leaves this
    // count alone.
    EXPECT_EQ(originalClicks, 0);
    EXPECT_TRUE(events().ClickAt(Screen({-300, 0})));
    EXPECT_EQ(originalClicks, 1);
}

}  // namespace
}  // namespace uitest
