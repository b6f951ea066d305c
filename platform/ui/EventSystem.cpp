/*
 * Turns pointer samples into calls on UI handlers. Process feeds the real pointer and the
 * synthetic calls feed a second one, and both go through ProcessPointer, which hit-tests and then
 * handles press or hover, drag, release and scroll in that order. What must last from press to
 * release lives in the PointerEventData, so each pointer has its own press, drag and hover state,
 * while the selection is shared. Handlers receive that same mutable data, so what they change in
 * it affects the later steps.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <array>

namespace engine::ui {

namespace {

// Longest gap between two presses, in unscaled time, that still raises the click count.
constexpr float kDoubleClickSeconds = 0.3f;

struct SortKey {
    int rank = 0;   // overlay canvases draw above the others
    int order = 0;  // sorting order of the canvas drawn with
};

SortKey KeyOf(const Canvas& canvas) {
    const Canvas* sorting = canvas.sortingCanvas();
    return {canvas.renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0, sorting->sortingOrder()};
}

// Pre-order position: -1 when a comes before b in the hierarchy, 1 after, 0 the same object.
int CompareHierarchy(const GameObject& a, const GameObject& b) {
    // Both parent chains are stored leaf first, so the roots sit at the last indices and the walk
    // goes down from there. For Root/Panel/Icon against Root/Button, the chains part at Panel and
    // Button, and the sibling indices of those two decide, not those of the leaves.
    if (&a == &b) return 0;
    constexpr int kMaxDepth = 64;
    std::array<const Transform*, kMaxDepth> pa{}, pb{};
    int na = 0, nb = 0;
    for (const Transform* t = &a.transform(); t && na < kMaxDepth; t = t->parent()) pa[na++] = t;
    for (const Transform* t = &b.transform(); t && nb < kMaxDepth; t = t->parent()) pb[nb++] = t;
    int ia = na - 1, ib = nb - 1;
    if (pa[ia] != pb[ib]) {
        const Transform* ra = pa[ia];
        const Transform* rb = pb[ib];
        if (ra->gameObject().scene() == rb->gameObject().scene()) {
            const int sa = ra->GetSiblingIndex(), sb = rb->GetSiblingIndex();
            if (sa != sb) return sa < sb ? -1 : 1;
        }
        // Roots of different scenes have no common sibling order; the instance ID gives a stable
        // answer instead.
        return ra->gameObject().GetInstanceID() < rb->gameObject().GetInstanceID() ? -1 : 1;
    }
    while (ia > 0 && ib > 0 && pa[ia - 1] == pb[ib - 1]) {
        --ia;
        --ib;
    }
    // The common path used up all of a's chain. A parent comes before its children, so a child's
    // graphic wins over its parent's.
    if (ia == 0) return -1;  // a is an ancestor of b
    if (ib == 0) return 1;
    return pa[ia - 1]->GetSiblingIndex() < pb[ib - 1]->GetSiblingIndex() ? -1 : 1;
}

// True when hit a draws above hit b.
bool Above(const SortKey& ka, const GameObject& a, const SortKey& kb, const GameObject& b) {
    // Rank decides before order: an overlay canvas with order 0 is above a canvas of another mode
    // with order 100.
    if (ka.rank != kb.rank) return ka.rank > kb.rank;
    if (ka.order != kb.order) return ka.order > kb.order;
    return CompareHierarchy(a, b) > 0;
}

// The hit test of one graphic at a screen point.
bool Hits(const Graphic& g, Vector2 point, const Canvas*& canvasOut) {
    // canvasOut is written only when every test passes and is then never null, so callers may
    // dereference it after a true result.
    if (!g.raycastTarget() || !g.isActiveAndEnabled()) return false;
    const Canvas* canvas = g.canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    if (!g.Raycast(point, canvas->eventCamera())) return false;
    if (!CanvasGroup::AllowsRaycasts(g.gameObject())) return false;
    canvasOut = canvas;
    return true;
}

RaycastResult MakeResult(const Graphic& g, const Canvas& canvas, Vector2 point) {
    RaycastResult r;
    r.gameObject = Ref<GameObject>(&g.gameObject());
    r.graphic = Ref<Graphic>(const_cast<Graphic*>(&g));
    r.screenPosition = point;
    r.eventCamera = canvas.eventCamera();
    g.rectTransform().ScreenPointToWorldPoint(point, r.eventCamera, r.worldPosition);
    r.sortingOrder = canvas.sortingCanvas()->sortingOrder();
    return r;
}

}  // namespace

// The negative ids let handlers tell the mouse pointer from the synthetic one.
EventSystem::EventSystem(World& world) : world_(&world) {
    mouse_.pointerId = -1;
    test_.pointerId = -2;
}

EventSystem* EventSystem::current() {
    World* world = World::Current();
    return world ? &world->Service<EventSystem>() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    BaseEventData data;
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& eventData) {
    // Selecting the current object again sends no events, nor does clearing an empty selection.
    if (selected_.get() == object) return;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
    // The order matters to handlers: during OnDeselect the current selection is still the old
    // object, during OnSelect it is already the new one. The object is stored even if it has no
    // select handler.
    selected_ = Ref<GameObject>(object);
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(eventData); });
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    const UiSystem* ui = UiSystem::Find();
    if (!ui) return {};
    const Graphic* best = nullptr;
    const Canvas* bestCanvas = nullptr;
    SortKey bestKey;
    for (const Graphic* g : ui->graphics()) {
        const Canvas* canvas = nullptr;
        if (!Hits(*g, screenPoint, canvas)) continue;
        const SortKey key = KeyOf(*canvas);
        // On a tie, as with two graphics on one object, the first one found stays. The stable sort
        // in RaycastAll keeps the same order, so its first result agrees with this one.
        if (!best || Above(key, g->gameObject(), bestKey, best->gameObject())) {
            best = g;
            bestCanvas = canvas;
            bestKey = key;
        }
    }
    return best ? MakeResult(*best, *bestCanvas, screenPoint) : RaycastResult{};
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    const UiSystem* ui = UiSystem::Find();
    if (!ui) return;
    struct Hit {
        const Graphic* graphic;
        const Canvas* canvas;
        SortKey key;
    };
    std::vector<Hit> hits;
    for (const Graphic* g : ui->graphics()) {
        const Canvas* canvas = nullptr;
        if (Hits(*g, screenPoint, canvas)) hits.push_back({g, canvas, KeyOf(*canvas)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return Above(a.key, a.graphic->gameObject(), b.key, b.graphic->gameObject());
    });
    for (const Hit& h : hits) results.push_back(MakeResult(*h.graphic, *h.canvas, screenPoint));
}

// Compares the nearest select handler, not the hit object itself: pressing a plain label inside
// the selected button keeps the selection, while pressing where no select handler is found clears
// it. It never selects anything; that is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* current, BaseEventData& eventData) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr, eventData);
}

void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    GameObject* oldEnter = p.pointerEnter.get();
    // With no old or no new object there is no shared ancestor to keep, so everything in the
    // hovered list is exited. The list is used because the old object may be gone and its parents
    // can then no longer be walked.
    if (!newEnter || !oldEnter) {
        for (const Ref<GameObject>& h : p.hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
        p.hovered.clear();
        if (!newEnter) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter) return;

    // The deepest object that holds both the old and the new one stays entered.
    const GameObject* common = nullptr;
    if (oldEnter) {
        for (const Transform* t = &newEnter->transform(); t && !common; t = t->parent())
            if (oldEnter->transform().IsChildOf(*t)) common = &t->gameObject();
        // Only the branch that was left is exited, from the deepest object up. Moving from Panel/A
        // to Panel/B exits A and enters B, and Panel gets neither event.
        for (Transform* t = &oldEnter->transform(); t; t = t->parent()) {
            if (common && &t->gameObject() == common) break;
            GameObject* go = &t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
            // References whose object no longer exists are dropped in the same pass.
            std::erase_if(p.hovered, [&](const Ref<GameObject>& h) { return h.get() == go || !h; });
        }
    }
    p.pointerEnter = Ref<GameObject>(newEnter);
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
        GameObject* go = &t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
        p.hovered.emplace_back(go);
    }
}

bool EventSystem::ProcessPointer(PointerEventData& p, Vector2 position, bool pressed, bool released, bool held,
                                 bool leaveOnRelease, bool hover, Vector2 scroll, GameObject* forcedHit) {
    p.Reset();
    // Must come before the position is overwritten, as it needs the previous sample.
    p.delta = position - p.position;
    p.position = position;
    p.scrollDelta = scroll;
    // The forced result has an object but no graphic. The event camera is still filled in from the
    // enclosing canvas, so handlers can convert the screen position.
    if (forcedHit) {
        p.pointerCurrentRaycast.Clear();
        p.pointerCurrentRaycast.gameObject = Ref<GameObject>(forcedHit);
        p.pointerCurrentRaycast.screenPosition = position;
        if (const Canvas* canvas = Canvas::FindEnclosing(*forcedHit))
            p.pointerCurrentRaycast.eventCamera = canvas->eventCamera();
    } else {
        p.pointerCurrentRaycast = Raycast(position);
    }
    GameObject* current = p.pointerCurrentRaycast.gameObject.get();
    bool clicked = false;

    if (pressed) {
        p.eligibleForClick = true;
        p.delta = Vector2(0.0f);
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        // Runs before the down event, so that a down handler can select its object without having
        // that selection cleared again.
        DeselectIfSelectionChanged(current, p);
        if (p.pointerEnter.get() != current) HandleEnterExit(p, current);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // An object that handles only clicks must also become the pressed object, or the release
        // would find nothing to click.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        const float now = Time::unscaledTime();
        // The gap is measured from the previous press, not the first: presses on one object at
        // 1.00, 1.20 and 1.45 s count 1, 2 and 3. lastPress is needed because the release clears
        // pointerPress.
        if (newPressed && newPressed == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = Ref<GameObject>(newPressed);
        p.lastPress = Ref<GameObject>(newPressed);
        p.rawPointerPress = Ref<GameObject>(current);
        p.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        // Sent at press time, before any movement, so that the handler can turn off
        // useDragThreshold and have the drag begin on the first move.
        if (GameObject* drag = p.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    } else if (hover && !released) {
        HandleEnterExit(p, current);
    }

    // Drags (also the last move of a release).
    if (!pressed && (held || released) && p.pointerDrag && p.IsPointerMoving()) {
        GameObject* drag = p.pointerDrag.get();
        if (!p.dragging) {
            const Vector2 d = position - p.pressPosition;
            const float threshold = static_cast<float>(pixelDragThreshold);
            // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
            // >= 100 and starts the drag.
            if (!p.useDragThreshold || glm::dot(d, d) >= threshold * threshold) {
                ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
                p.dragging = true;
            }
        }
        // pointerDrag is tested again because the begin-drag handler may have cleared it.
        if (p.dragging && p.pointerDrag) {
            // When the drag belongs to another object than the press, such as a list around a
            // button, the press is ended early with an up event and can no longer click. If one
            // object handles both, it stays eligible for a click.
            if (p.pointerPress.get() != p.pointerDrag.get() && p.pointerPress) {
                ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
                p.eligibleForClick = false;
                p.pointerPress = nullptr;
                p.rawPointerPress = nullptr;
            }
            ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
        }
    }

    if (released) {
        GameObject* press = p.pointerPress.get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // The click goes only to the pressed object. If a child took the down event and just its
        // parent handles clicks, the two differ and no click is sent. A release that clicks sends
        // no drop.
        if (press && press == clickHandler && p.eligibleForClick) {
            clicked = ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        } else if (p.pointerDrag && p.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(p); });
        }
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        // End-drag follows the drop, so the drop handler still sees dragging set and pointerDrag
        // in place.
        if (p.pointerDrag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        p.dragging = false;
        p.pointerDrag = nullptr;
        // The hover step is skipped on a release, so enter and exit are brought up to date here.
        if (leaveOnRelease)
            HandleEnterExit(p, nullptr);
        else if (current != p.pointerEnter.get())
            HandleEnterExit(p, current);
    }

    if (scroll.x != 0.0f || scroll.y != 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(p); });
    return clicked;
}

void EventSystem::Process() {
    auto& in = world_->Service<input::InputSystem>();
    const bool pressed = in.GetMouseButtonDown(0);
    const bool released = in.GetMouseButtonUp(0);
    const bool held = in.GetMouseButton(0);
    const bool fromTouch = in.pointerFromTouch();
    if (!mouseSeen_) {
        // The first sample has no earlier position to measure a delta from.
        mouse_.position = in.mousePosition();
        mouseSeen_ = true;
    }
    const Vector2 position = in.mousePosition();
    const Vector2 scroll = in.mouseScrollDelta();
    const bool idle = !pressed && !released && !held && scroll == Vector2(0.0f);
    // A touch pointer exists only while a finger is down; a mouse at rest over nothing has
    // nothing to tell either. Skipping those frames keeps idle frames free of hit tests.
    if (idle && (fromTouch || (position == mouse_.position && !mouse_.pointerEnter))) {
        // The finger is gone, so whatever it was over has to be exited before the frame is
        // skipped.
        if (fromTouch && mouse_.pointerEnter) HandleEnterExit(mouse_, nullptr);
        mouse_.position = position;
        return;
    }
    // A touch hovers only while it is held; a mouse always does.
    const bool hover = !fromTouch || held;
    ProcessPointer(mouse_, position, pressed, released, held, fromTouch, hover, scroll, nullptr);
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    // An unfinished press is released where it was, so its handlers get their up event before the
    // new press starts.
    if (testHeld_) PointerUp(test_.position);
    testHeld_ = true;
    test_.position = screenPoint;
    ProcessPointer(test_, screenPoint, true, false, true, true, true, Vector2(0.0f), nullptr);
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    ProcessPointer(test_, screenPoint, false, false, testHeld_, true, testHeld_, Vector2(0.0f), nullptr);
}

bool EventSystem::PointerUp(Vector2 screenPoint) {
    // Without a press before it, no release is processed and the result is false.
    const bool wasHeld = testHeld_;
    testHeld_ = false;
    return ProcessPointer(test_, screenPoint, false, wasHeld, false, true, false, Vector2(0.0f), nullptr);
}

bool EventSystem::ClickAt(Vector2 screenPoint) {
    PointerDown(screenPoint);
    return PointerUp(screenPoint);
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps) {
    // At least one move is always sent. From (0, 0) to (100, 0) in 5 steps, the moves land at x =
    // 20, 40, 60, 80 and 100.
    if (steps < 1) steps = 1;
    PointerDown(from);
    for (int i = 1; i <= steps; ++i)
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

bool EventSystem::Click(GameObject& object) {
    Vector2 point(0.0f);
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        const Canvas* canvas = Canvas::FindEnclosing(object);
        point = RectTransform::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, rt->worldCenter());
    }
    // Ends a press still held by PointerDown, since both calls below use the same pointer state.
    // Setting the position first keeps the jump to this object out of the delta.
    if (testHeld_) PointerUp(test_.position);
    test_.position = point;
    ProcessPointer(test_, point, true, false, true, true, true, Vector2(0.0f), &object);
    return ProcessPointer(test_, point, false, true, false, true, false, Vector2(0.0f), &object);
}

}  // namespace engine::ui
