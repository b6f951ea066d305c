#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace engine::ui {

// The state of one pointer, handed to every pointer handler. Positions are screen pixels.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object under the pointer, the one that took the press (a handler may clear it to keep
    // the click from happening), the raw object pressed, the last pressed, and the drag handler.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    // The camera the press and the current position went through (null for overlay canvases).
    const render::Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    const render::Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }

    // Ends the press without a click: the pressed object's pointer-up handlers run now and the
    // release that follows clicks nothing.
    void ReleasePress();
};

}  // namespace engine::ui
