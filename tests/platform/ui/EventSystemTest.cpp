/*
 * Drives pointer input through the event system and checks which object is hit and which handlers
 * run. Input arrives as whole clicks and drags, as separate down, move and up calls, or as touches
 * and mouse moves on the InputSystem, which take effect when a frame is stepped. Results are read
 * from click counters, from the event names a Recorder collects and from a button's selection
 * state. Points are offsets from the canvas centre that Screen turns into pixels. Steps within a
 * test build on each other: counters and changed settings carry over to the later checks.
 */
#include "UiTestSupport.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

// Records the pointer events it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Names in order of arrival, so a test can compare a whole sequence. The handlers only append;
    // a test that wants a fresh sequence clears the list itself.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        lastClickCount = e.clickCount;
    }
    int lastClickCount = 0;
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class EventSystemTest : public UiTest {
protected:
    // Builds a panel with a Button that adds one to *clicks for each onClick. The counter is held
    // by pointer, so it must outlive any click on the button.
    Button& MakeButton(std::string_view name, Transform& parent, Vector2 pos, Vector2 size, int* clicks) {
        Image& image = Panel(name, parent, pos, size);
        Button& b = image.gameObject().AddComponent<Button>();
        // Stored in the fixture, so the subscription lasts beyond this call.
        subscriptions.push_back(b.onClick.Subscribe([clicks] { ++*clicks; }));
        return b;
    }
    // Returns the object a raycast finds at an offset from the canvas centre, or null when nothing
    // is hit. It sends no events, so it can be called between clicks without changing what
    // handlers have seen.
    GameObject* Hit(Vector2 canvasPoint) { return events().Raycast(Screen(canvasPoint)).gameObject.get(); }
    std::vector<Subscription> subscriptions;
};

TEST_F(EventSystemTest, TopmostHitIsTheLaterInTheHierarchyThenTheHigherCanvas) {
    Image& back = Panel("Back", {0, 0}, {400, 400});
    Image& front = Panel("Front", {50, 0}, {200, 200});
    // Back spans x from -200 to 200 and Front from -50 to 150. So 60 lies on both and tests the
    // order, -150 lies on Back alone, and 300 lies on neither.
    EXPECT_EQ(Hit({60, 0}), &front.gameObject());
    EXPECT_EQ(Hit({-150, 0}), &back.gameObject());
    EXPECT_EQ(Hit({300, 0}), nullptr);

    front.transform().SetAsFirstSibling();  // drawn first now, so under the back panel
    EXPECT_EQ(Hit({60, 0}), &back.gameObject());

    // Front also goes back on top, so the order alone would make it the hit; only the cleared flag
    // explains why Back is found.
    front.SetRaycastTarget(false);
    front.transform().SetAsLastSibling();
    EXPECT_EQ(Hit({60, 0}), &back.gameObject());
    front.SetRaycastTarget(true);

    // A second canvas with a higher sorting order wins whatever the hierarchy.
    GameObject& popupObject = CreateObject("Popup");
    popupObject.AddComponent<RectTransform>();
    Canvas& popup = popupObject.AddComponent<Canvas>();
    popup.SetSortingOrder(5);
    // Placed first in the hierarchy, where it would lose by position, so that only the sorting
    // order can make it win.
    popupObject.transform().SetAsFirstSibling();
    Image& cover = Panel("Cover", popupObject.transform(), {0, 0}, {500, 500});
    EXPECT_EQ(Hit({-150, 0}), &cover.gameObject());
    popup.SetSortingOrder(-1);
    // Below the main canvas now, although Cover still spans this point from -250 to 250.
    EXPECT_EQ(Hit({-150, 0}), &back.gameObject());

    // A nested canvas that overrides sorting draws with its own order.
    popup.SetSortingOrder(0);
    GameObject& nestedObject = CreateObject("Nested", &canvasObject->transform());
    // Places the nested canvas before Back among its siblings. Until it overrides sorting it keeps
    // that place in the order, so Back covers the tooltip.
    nestedObject.transform().SetAsFirstSibling();
    nestedObject.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
    Canvas& nested = nestedObject.AddComponent<Canvas>();
    Image& tooltip = Panel("Tooltip", nestedObject.transform(), {-150, 150}, {50, 50});
    // The tooltip spans x from -175 to -125 and y from 125 to 175, wholly within Back, so the
    // point is on both.
    EXPECT_EQ(Hit({-150, 150}), &back.gameObject());
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(3);
    EXPECT_EQ(Hit({-150, 150}), &tooltip.gameObject());
}

TEST_F(EventSystemTest, GroupsThatLetRaycastsThroughAndNonInteractableGroups) {
    int backClicks = 0, frontClicks = 0;
    Button& back = MakeButton("BackButton", canvasObject->transform(), {0, 0}, {300, 300}, &backClicks);
    RectTransform& overlay = Rect("Overlay", {0, 0}, {300, 300});
    Button& front = MakeButton("FrontButton", overlay.transform(), {0, 0}, {100, 100}, &frontClicks);
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();

    // The overlay comes after the back button in the hierarchy, so the front button on it takes
    // this first click.
    EXPECT_TRUE(events().ClickAt(Screen({0, 0})));
    EXPECT_EQ(frontClicks, 1);

    // Not blocking raycasts: the pointer reaches the button below.
    group.SetBlocksRaycasts(false);
    // The group's flag reaches the front button below it, which drops out of the raycast although
    // its own settings are unchanged.
    EXPECT_EQ(Hit({0, 0}), &back.gameObject());
    events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);

    // Not interactable but blocking: the front button is hit and swallows the click, unclicked.
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    EXPECT_EQ(Hit({0, 0}), &front.gameObject());
    EXPECT_FALSE(front.IsInteractable());
    EXPECT_EQ(front.currentSelectionState(), Selectable::SelectionState::Disabled);
    events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(frontClicks, 1);
    // Still 1: a disabled button does not pass the click on to the one underneath. That is the
    // difference from the group that lets raycasts through.
    EXPECT_EQ(backClicks, 1);

    // A group ignoring its parents is interactable again below a non-interactable one.
    GameObject& inner = CreateObject("Inner", &overlay.transform());
    inner.AddComponent<RectTransform>();
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    // The front button now has two groups above it, the inner one and the overlay's. The inner
    // group is interactable, yet the overlay's still disables the button until the inner one
    // ignores its parents.
    front.transform().SetParent(&inner.transform(), false);
    EXPECT_FALSE(front.IsInteractable());
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_TRUE(front.IsInteractable());
    group.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    // The ignoring group cuts the chain here as well, so only its own 0.5 counts. Once it heeds
    // its parents again the two multiply: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(front.gameObject()), 0.5f);
    innerGroup.SetIgnoreParentGroups(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(front.gameObject()), 0.25f);

    // Other handlers on a non-interactable button's object still hear the pointer.
    group.SetInteractable(true);
    // With both groups interactable, the button's own flag is the one thing that disables it.
    front.SetInteractable(false);
    auto& recorder = front.gameObject().AddComponent<Recorder>();
    events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(frontClicks, 1);
    // One ClickAt runs the whole cycle, from entering to leaving. The recorder hears the click
    // while the button beside it on the same object ignores it, so frontClicks stays at 1.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, MasksPaddingAndDisabledCanvasesShapeTheHitArea) {
    RectTransform& viewport = Rect("Viewport", {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<RectMask>();
    Image& item = Panel("Item", viewport.transform(), {150, 0}, {200, 100});
    // The item spans x from 50 to 250 but the mask ends at 100, which leaves 50 to 100 to hit: 60
    // is in that strip, 150 is on the item but cut off.
    EXPECT_EQ(Hit({60, 0}), &item.gameObject());
    EXPECT_EQ(Hit({150, 0}), nullptr);  // outside the mask
    item.SetRaycastPadding({0, 0, 0, 0});
    Image& small = Panel("Small", {-300, 0}, {50, 50});
    EXPECT_EQ(Hit({-330, 0}), nullptr);
    // Negative padding grows the hit area. The panel spans x from -325 to -275, so -330 misses by
    // 5; 10 more on each side moves the left edge to -335.
    small.SetRaycastPadding({-10, -10, -10, -10});
    EXPECT_EQ(Hit({-330, 0}), &small.gameObject());
    canvas->SetEnabled(false);
    // The middle of the small panel, which was hit just before, so only the disabled canvas can
    // account for the miss.
    EXPECT_EQ(Hit({-300, 0}), nullptr);
}

TEST_F(EventSystemTest, ScriptedTouchClicksAButtonOverFrames) {
    int clicks = 0;
    Button& button = MakeButton("Play", canvasObject->transform(), {0, -500}, {300, 120}, &clicks);
    auto& recorder = button.gameObject().AddComponent<Recorder>();
    auto& input = world().Service<input::InputSystem>();
    // The touch is only noted here; the event system handles it in the next stepped frame. Each
    // change of the touch gets a frame of its own, so that press, move and release are seen one
    // after another.
    input.BeginTouch(0, Screen({10, -500}));
    StepFrames(1);
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(events().currentSelectedGameObject(), &button.gameObject());
    input.MoveTouch(0, Screen({15, -500}));  // under the drag threshold
    StepFrames(1);
    input.EndTouch(0);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // The exit comes with the end of the touch, although the finger never left the button. The
    // move of 5 pixels leaves no trace, as no drag began.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Selected);

    // Released outside: no click.
    input.BeginTouch(0, Screen({0, -500}));
    StepFrames(1);
    // 800 pixels above the press and far off the button, which is only 120 high.
    input.MoveTouch(0, Screen({0, 300}));
    StepFrames(1);
    input.EndTouch(0);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);

    // The mouse hovers without a press.
    recorder.events.clear();
    input.MoveMouse(Screen({0, -500}));
    StepFrames(1);
    EXPECT_TRUE(events().IsPointerOverGameObject());
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Highlighted);
    // Leaving the button again. With no press in between, the list must hold nothing but enter and
    // exit.
    input.MoveMouse(Screen({0, 500}));
    StepFrames(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(EventSystemTest, DragBeginsAfterTheThresholdAndCancelsTheClick) {
    RectTransform& list = Rect("List", {0, 0}, {600, 600});
    auto& listRecorder = list.gameObject().AddComponent<Recorder>();
    list.gameObject().AddComponent<Image>();
    int clicks = 0;
    MakeButton("Row", list.transform(), {0, 0}, {600, 100}, &clicks);

    // The button has no drag handler: the drag goes to the list, which first takes the press off
    // the button.
    events().PointerDown(Screen({0, 0}));
    // 9 pixels stay under the default threshold, so the press can still become a click and the
    // list hears no begin.
    events().PointerMove(Screen({0, 9}));
    EXPECT_EQ(std::count(listRecorder.events.begin(), listRecorder.events.end(), "begin"), 0);
    // This one move crosses the threshold and brings both the begin and the first drag.
    events().PointerMove(Screen({0, 30}));
    events().PointerUp(Screen({0, 30}));
    EXPECT_EQ(clicks, 0);
    // Looked for as an unbroken run, since the recorder also hears other pointer events. Nothing
    // may come between the three, so exactly one drag is allowed.
    const std::vector<std::string> dragPart = {"begin", "drag", "end"};
    EXPECT_NE(std::search(listRecorder.events.begin(), listRecorder.events.end(), dragPart.begin(), dragPart.end()),
              listRecorder.events.end());

    events().pixelDragThreshold = 50;
    listRecorder.events.clear();
    // The same 30 pixels that began a drag before, now in steps of 10 and under a threshold of 50.
    events().Drag(Screen({0, 0}), Screen({0, 30}), 3);
    EXPECT_EQ(clicks, 1);  // under the larger threshold it stays a click
    EXPECT_EQ(std::count(listRecorder.events.begin(), listRecorder.events.end(), "begin"), 0);
}

TEST_F(EventSystemTest, ClickByReferenceReachesTheWidgetWhateverCoversIt) {
    int clicks = 0;
    Button& button = MakeButton("Hidden", canvasObject->transform(), {0, 0}, {100, 100}, &clicks);
    Panel("Cover", {0, 0}, {500, 500});
    // The cover is added later and lies on top. It has no click handler, so a click by position
    // finds no taker and returns false.
    EXPECT_FALSE(events().ClickAt(Screen({0, 0})));
    // Given the object itself, the click needs no raycast, so the cover does not matter. The
    // button's own state still does, as the next check shows.
    EXPECT_TRUE(events().Click(button.gameObject()));
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    events().Click(button.gameObject());
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The button is interactable again, so the count can stay at 1 only because no subscriber is
    // left.
    button.onClick.Clear();
    events().Click(button.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleasingThePressInADragHandlerKeepsTheClickFromHappening) {
    // A button that hands drags to its scroll view and drops its own press, as list rows do.
    class ForwardingRow : public Component, public IDragHandler {
    public:
        // Runs in the middle of the gesture: the press is given up while the pointer is still
        // down.
        void OnDrag(PointerEventData& e) override { e.ReleasePress(); }
    };
    int clicks = 0;
    Button& row = MakeButton("Row", canvasObject->transform(), {0, 0}, {400, 100}, &clicks);
    row.gameObject().AddComponent<ForwardingRow>();
    events().PointerDown(Screen({0, 0}));
    EXPECT_EQ(row.currentSelectionState(), Selectable::SelectionState::Pressed);
    // 20 pixels are past the threshold, so OnDrag runs within this call.
    events().PointerMove(Screen({0, 20}));
    EXPECT_FALSE(row.isPointerDown());
    // Released back at the starting point, over the button. Position alone would allow a click;
    // the dropped press is what prevents it.
    events().PointerUp(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, EventTriggerCallbacksAndThrowingHandlersAreLogged) {
    Image& image = Panel("Trigger", {0, 0}, {100, 100});
    auto& trigger = image.gameObject().AddComponent<EventTrigger>();
    int downs = 0;
    Subscription a = trigger.On(EventTriggerType::PointerDown).Subscribe([&](BaseEventData&) { ++downs; });
    Subscription b = trigger.On(EventTriggerType::PointerClick).Subscribe([&](BaseEventData&) {
        // The exception must not escape from ClickAt, or the test would end here. It is caught on
        // the way and shows up in the log with its message.
        throw std::runtime_error("bad handler");
    });
    events().ClickAt(Screen({0, 0}));
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "EventTrigger UI event handler: bad handler"));
}

TEST_F(EventSystemTest, ButtonInsideAScrollViewScrollsInsteadOfClicking) {
    RectTransform& view = Rect("Scroll", {0, 0}, {400, 400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Rect("Content", view.transform(), {0, 0}, {400, 1000});
    content.SetAnchors({0, 1}, {1, 1});
    // The pivot at the top makes y = 0 the start of the content; the far end is at 1000 - 400 =
    // 600.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.horizontal = false;
    // Clamped stops the content at its ends, so the position after a long drag is exact, with no
    // overshoot to wait out.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    int clicks = 0;
    MakeButton("Row", content.transform(), {0, -50}, {400, 100}, &clicks);

    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    // 300 pixels up in steps of 50: the drag starts at the first step past the threshold.
    events().Drag(Screen({0, 150}), Screen({0, 450}), 6);
    EXPECT_EQ(clicks, 0);
    // The step that starts the drag does not move the content, which leaves 5 steps of 50 = 250.
    // The pointer ends at 450, outside the view that reaches up to 200, and those steps still
    // count.
    EXPECT_NEAR(content.anchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 250.0f / 600.0f, 1e-4f);
    // 4 steps of 200, the first again used up by the start: 250 + 600 = 850, which is held at 600.
    events().Drag(Screen({0, 0}), Screen({0, 800}), 4);
    EXPECT_NEAR(content.anchoredPosition().y, 600.0f, 1e-3f);  // clamped at the end
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace uitest
