#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace engine::ui {

class BaseEventData;

// Pointer events for one world. Each frame (input phase) the mouse pointer, which the primary
// touch also drives, is hit-tested against the UI and its events are sent:
// - down to the nearest down handler (or click handler) up from the hit object;
// - up to the pressed object, then click when the release lands on the same click handler;
// - enter and exit as the object under the pointer changes (a touch leaves on release);
// - begin-drag once the pointer moved `pixelDragThreshold` pixels from the press, then drag on
//   every move and end-drag on release, all to the nearest drag handler;
// - scroll to the nearest scroll handler.
// Hit testing takes graphics that are raycast targets, under an enabled canvas, not in a canvas
// group that lets raycasts through and inside every rect mask above them; the topmost wins:
// overlay canvases above others, then the higher sorting order, then the later in the hierarchy.
class EventSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system (created on first use), or null without a world.
    static EventSystem* current();

    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);
    void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);

    // The topmost graphic under a screen point (invalid when none).
    RaycastResult Raycast(Vector2 screenPoint) const;
    // Every graphic under the point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // Whether the mouse pointer was over a UI object when the input was last processed.
    bool IsPointerOverGameObject() const { return static_cast<bool>(mouse_.pointerEnter); }
    const PointerEventData& mousePointer() const { return mouse_; }

    // Processes the mouse pointer from the world's input (the input phase calls this).
    void Process();

    // ---- synthetic pointer (test controls): each call is processed at once ----
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    // True when the release clicked something.
    bool PointerUp(Vector2 screenPoint);
    bool ClickAt(Vector2 screenPoint);
    // Presses at `from`, moves in `steps` equal steps to `to`, releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    // Presses and releases on the object itself (at its rect's centre), whatever lies above it;
    // true when a click handler ran.
    bool Click(GameObject& object);
    const PointerEventData& testPointer() const { return test_; }

private:
    // `forcedHit` replaces hit testing; `leaveOnRelease` makes the pointer exit on release
    // (touches), `hover` lets it enter objects without a press (a mouse).
    bool ProcessPointer(PointerEventData& p, Vector2 position, bool pressed, bool released, bool held,
                        bool leaveOnRelease, bool hover, Vector2 scroll, GameObject* forcedHit);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& eventData);

    World* world_;
    Ref<GameObject> selected_;
    PointerEventData mouse_;
    PointerEventData test_;
    bool testHeld_ = false;
    bool mouseSeen_ = false;
    mutable std::vector<RaycastResult> hits_;
};

}  // namespace engine::ui
