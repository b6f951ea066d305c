/*
 * Turns one finger's screen position into a stick direction. Update either follows the owning
 * finger or hands a new touch to BeginTouch; HandleAt does the geometry for real and simulated
 * touches alike, and EndTouch clears the result. Base and knob positions are kept in the space of
 * the base's parent rectangle, with ToLocal and PlaceInParent converting in and out. Start ends by
 * deactivating the object, so ActivateJoystick has to follow before the stick can be used.
 */
#include "racers/input/VirtualJoystick.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Managers {

using engine::Vector2;
using engine::Vector3;
using engine::input::Input;
using engine::input::Touch;
using engine::input::TouchPhase;

void VirtualJoystick::Start() {
    engine::ui::Canvas* canvas = _canvas.get();
    if (!canvas) {
        engine::Log::Error("VirtualJoystick requires a Canvas in parent hierarchy!");
        // Qualified because this class's own SetEnabled hides the inherited one and would toggle
        // the whole object.
        Component::SetEnabled(false);
        return;
    }
    // An overlay canvas is drawn without a camera, so its conversions get null.
    _uiCamera = canvas->renderMode() == engine::ui::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
    HideVisuals();
    DeactivateJoystick();
}

void VirtualJoystick::Update() {
    const int count = Input::touchCount();
    // With no touches at all, a drag stays as it is, which keeps a simulated one alive. Once real
    // touches arrive and none carries its id, the drag ends below.
    if (count == 0) return;
    if (_isDragging) {
        const Touch* touch = FindTouch(_activeFingerId);
        if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            EndTouch();
            return;
        }
        HandleAt(touch->position);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase != TouchPhase::Began) continue;
        BeginTouch(touch.fingerId, touch.position);
        return;
    }
}

// The result points into the input system's touch list: use it at once and don't store it. Null
// means the finger is gone or there is no input system.
const Touch* VirtualJoystick::FindTouch(int fingerId) const {
    const auto* input = Input::System();
    if (!input) return nullptr;
    for (const Touch& touch : input->touches())
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

void VirtualJoystick::BeginTouch(int fingerId, Vector2 screenPosition) {
    _activeFingerId = fingerId;
    _isDragging = true;
    Vector2 local(0.0f);
    // If the conversion fails, the drag still starts, with the base at its previous position.
    if (ToLocal(screenPosition, local)) {
        _currentJoystickBaseLocalPosition = local;
        _currentHandleLocalPosition = local;
        PlaceInParent(_joystickBaseRect.get(), local);
    }
    ShowVisuals();
    PlaceInParent(_joystickHandleRect.get(), _currentJoystickBaseLocalPosition);
    HandleAt(screenPosition);
}

void VirtualJoystick::EndTouch() {
    _isDragging = false;
    _activeFingerId = kNoFinger;
    // Readers poll this value, so the last direction would persist after release without the
    // reset.
    _inputDirection = Vector2(0.0f);
    HideVisuals();
}

void VirtualJoystick::HandleAt(Vector2 screenPosition) {
    Vector2 p(0.0f);
    // A failed conversion keeps the previous direction and positions.
    if (!ToLocal(screenPosition, p)) return;
    const Vector2 d = p - _currentJoystickBaseLocalPosition;
    const float length = engine::Vec::Magnitude(d);
    const Vector2 u = length <= 1e-5f ? Vector2(0.0f) : d / length;
    if (length > handleRange) {
        // The base moves by the excess only. With range 75 and a finger 100 to the right, it
        // shifts 25, the knob sits 75 from it, under the finger, and the direction is (1, 0).
        _currentJoystickBaseLocalPosition += u * (length - handleRange);
        _currentHandleLocalPosition = _currentJoystickBaseLocalPosition + u * handleRange;
        PlaceInParent(_joystickBaseRect.get(), _currentJoystickBaseLocalPosition);
    } else {
        _currentHandleLocalPosition = p;
    }
    PlaceInParent(_joystickHandleRect.get(), _currentHandleLocalPosition);

    Vector2 v = handleRange > 0.0f ? (_currentHandleLocalPosition - _currentJoystickBaseLocalPosition) / handleRange
                                   : Vector2(0.0f);
    const float magnitude = engine::Vec::Magnitude(v);
    // The default 0.1 equals 7.5 units of a 75 range. Values beyond it are not rescaled, so the
    // length jumps from 0 to 0.1 at the edge.
    if (magnitude < deadZone) {
        v = Vector2(0.0f);
    } else if (magnitude > 1.0f) {
        // Rounding can leave a knob at full range slightly longer than 1.
        v /= magnitude;
    }
    _inputDirection = v;
}

bool VirtualJoystick::ToLocal(Vector2 screenPosition, Vector2& local) const {
    engine::ui::RectTransform* base = _joystickBaseRect.get();
    engine::ui::RectTransform* parent = base ? base->parentRect() : nullptr;
    if (!parent) {
        // Without a parent rectangle the stick works in screen pixels.
        local = screenPosition;
        return true;
    }
    return parent->ScreenPointToLocalPoint(screenPosition, _uiCamera.get(), local);
}

// Both parts use the base's parent space, whatever the knob's own parent is, because their stored
// positions share it. Without that parent the point is used unconverted, matching the fallback in
// ToLocal.
void VirtualJoystick::PlaceInParent(engine::ui::RectTransform* rect, Vector2 local) const {
    if (!rect) return;
    engine::ui::RectTransform* base = _joystickBaseRect.get();
    engine::ui::RectTransform* parent = base ? base->parentRect() : nullptr;
    const Vector3 point(local.x, local.y, 0.0f);
    rect->transform().SetPosition(parent ? parent->transform().TransformPoint(point) : point);
}

void VirtualJoystick::ShowVisuals() {
    // Only the drawing is skipped; the direction is still computed.
    if (alwaysHideVisuals && !debugVisualsVisible) return;
    if (auto* base = _joystickBaseRect.get()) base->gameObject().SetActive(true);
    PlaceInParent(_joystickHandleRect.get(), _currentJoystickBaseLocalPosition);
    if (auto* handle = _joystickHandleRect.get()) handle->gameObject().SetActive(true);
}

void VirtualJoystick::HideVisuals() {
    if (auto* base = _joystickBaseRect.get()) base->gameObject().SetActive(false);
    if (auto* handle = _joystickHandleRect.get()) handle->gameObject().SetActive(false);
}

void VirtualJoystick::SetDebugVisualsTemporarilyVisible(bool visible) {
    debugVisualsVisible = visible;
    if (!_isDragging) return;
    if (visible || !alwaysHideVisuals) {
        ShowVisuals();
        // ShowVisuals has just centered the knob on the base, so it goes back to its dragged
        // position.
        PlaceInParent(_joystickHandleRect.get(), _currentHandleLocalPosition);
    } else {
        HideVisuals();
    }
}

void VirtualJoystick::SetEnabled(bool enabled) {
    if (enabled)
        ActivateJoystick();
    else
        DeactivateJoystick();
}

void VirtualJoystick::ActivateJoystick() {
    // A finger already down sends no new Began, so Update would miss it. With two or more fingers
    // the stick waits for a fresh touch.
    if (!gameObject().activeSelf() && Input::touchCount() == 1) {
        const Touch touch = Input::GetTouch(0);
        BeginTouch(touch.fingerId, touch.position);
    }
    gameObject().SetActive(true);
}

void VirtualJoystick::DeactivateJoystick() {
    // Ends the drag first so that InputDirection reads zero while the stick is off.
    EndTouch();
    gameObject().SetActive(false);
}

void VirtualJoystick::SimulateTouchStart(Vector2 screenPosition) { BeginTouch(kSimulatedFinger, screenPosition); }

void VirtualJoystick::SimulateTouchMove(Vector2 screenPosition) { HandleAt(screenPosition); }

}  // namespace Managers
