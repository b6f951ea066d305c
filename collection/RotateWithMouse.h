#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"

// Spins a preview spawn point about its own up axis while the player drags on the skin shop's
// preview zone, with a flick on release; resets to the spawn point's first rotation.
class RotateWithMouse : public engine::Component {
public:
    engine::Vector3 resetRotation{0.0f};
    engine::Vector2 lastMousePosition{0.0f};
    bool isDragging = false;
    engine::tween::Tween spinTween;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool value, bool instant);
    void ResetRotation(bool instant);
    void StartDragging();
    void RotateWithForce(float force, float direction);

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isEnabled = false;
};
