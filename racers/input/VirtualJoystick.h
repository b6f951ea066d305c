#pragma once

#include "core/SingletonMB.h"
#include "platform/input/Touch.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Managers {

// A floating stick shown under the finger while the player flies: the finger that touches first
// owns it, the base follows a finger dragged past the handle range, and the knob's offset from
// the base is the direction (length 0 to 1, zero inside the dead zone).
class VirtualJoystick : public SingletonMB<VirtualJoystick> {
public:
    static constexpr int kNoFinger = -1;
    static constexpr int kSimulatedFinger = -99;

    engine::Ref<engine::ui::RectTransform> _joystickBaseRect;
    engine::Ref<engine::ui::RectTransform> _joystickHandleRect;
    engine::Ref<engine::ui::Canvas> _canvas;
    // Largest distance of the knob from the base, in the base's parent units.
    float handleRange = 75.0f;
    // Directions shorter than this read as zero.
    float deadZone = 0.1f;
    bool alwaysHideVisuals = false;

    engine::Vector2 InputDirection() const { return _inputDirection; }
    bool HasInput() const { return engine::Vec::SqrMagnitude(_inputDirection) > 1e-4f; }
    int ActiveFingerId() const { return _activeFingerId; }
    bool IsDragging() const { return _isDragging; }

    // Activates (true) or deactivates (false) the stick.
    void SetEnabled(bool enabled);
    // Shows the stick; a finger already down takes it at once.
    void ActivateJoystick();
    void DeactivateJoystick();
    // Drive the stick without a finger.
    void SimulateTouchStart(engine::Vector2 screenPosition);
    void SimulateTouchMove(engine::Vector2 screenPosition);
    // Shows base and knob while dragging even when they are always hidden.
    void SetDebugVisualsTemporarilyVisible(bool visible);

protected:
    void Start() override;
    void Update() override;

private:
    void BeginTouch(int fingerId, engine::Vector2 screenPosition);
    void EndTouch();
    void HandleAt(engine::Vector2 screenPosition);
    bool ToLocal(engine::Vector2 screenPosition, engine::Vector2& local) const;
    void PlaceInParent(engine::ui::RectTransform* rect, engine::Vector2 local) const;
    void ShowVisuals();
    void HideVisuals();
    const engine::input::Touch* FindTouch(int fingerId) const;

    engine::Vector2 _inputDirection{0.0f};
    engine::Ref<engine::render::Camera> _uiCamera;
    engine::Vector2 _currentJoystickBaseLocalPosition{0.0f};
    engine::Vector2 _currentHandleLocalPosition{0.0f};
    int _activeFingerId = kNoFinger;
    bool _isDragging = false;
    bool debugVisualsVisible = false;
};

}  // namespace Managers
