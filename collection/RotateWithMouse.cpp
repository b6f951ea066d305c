/*
 * Turns a preview model while the mouse drags and gives it a slowing spin on release. Update acts
 * only while the component is enabled and the manager's touch flag is set; the release clears that
 * flag, so the next drag needs it set again from outside. Spins and resets share spinTween, and
 * each kills the one before it.
 */
#include "collection/RotateWithMouse.h"

#include "collection/ShopItemsPreviewManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace {

const ShopItemsPreviewConfiguration* Config() {
    const ShopItemsPreviewManager* manager = ShopItemsPreviewManager::Instance();
    return manager ? manager->config.get() : nullptr;
}

}  // namespace

void RotateWithMouse::Awake() {
    engine::Vector3 euler = transform().localEulerAngles();
    // Brings negative angles into the positive range: -30 is stored as 330.
    for (int i = 0; i < 3; ++i)
        if (euler[i] < 0.0f) euler[i] += 360.0f;
    resetRotation = euler;
}

void RotateWithMouse::Update() {
    ShopItemsPreviewManager* manager = ShopItemsPreviewManager::Instance();
    if (!_isEnabled || !manager || !manager->IsTouchingPreviewZone()) return;
    const ShopItemsPreviewConfiguration* config = manager->config.get();
    const engine::Vector2 position = engine::input::Input::mousePosition();
    if (engine::input::Input::GetMouseButtonDown(0)) {
        // Starts from the press point, so the first frame of a drag turns nothing.
        lastMousePosition = position;
        StartDragging();
    }
    if (engine::input::Input::GetMouseButton(0) && isDragging) {
        const float speed = config ? config->RotationSpeed() : 10.0f;
        // A move of 20 to the right at speed 10 in a 0.02 s frame turns the model by -4 degrees.
        transform().Rotate(engine::Vector3(0.0f, 1.0f, 0.0f),
                           speed * -(position.x - lastMousePosition.x) * engine::Time::deltaTime(),
                           engine::Space::Self);
        lastMousePosition = position;
    }
    if (engine::input::Input::GetMouseButtonUp(0)) {
        const engine::Vector2 delta = position - lastMousePosition;
        // The length counts both axes, the direction only x: a last move of (30, -40) with a
        // multiplier of 1 gives force 50 and a turn of -50 degrees.
        const float force = engine::Vec::Magnitude(delta) * (config ? config->ForceMultiplier() : 1.0f);
        RotateWithForce(force, delta.x >= 0.0f ? 1.0f : -1.0f);
        isDragging = false;
        manager->SetTouchingPreviewZone(false);
    }
}

void RotateWithMouse::StartDragging() { isDragging = true; }

void RotateWithMouse::RotateWithForce(float force, float direction) {
    spinTween.Kill();
    spinTween = engine::tween::LocalRotate(transform(), engine::Vector3(0.0f, -force * direction, 0.0f), 1.0f,
                                           engine::tween::RotateMode::LocalAxisAdd)
                    .SetEase(engine::tween::Ease::OutQuad);
}

void RotateWithMouse::ResetRotation(bool instant) {
    spinTween.Kill();
    const ShopItemsPreviewConfiguration* config = Config();
    // A duration of 0 or less sets the rotation at once, without a tween.
    const float duration = instant ? 0.0f : (config ? config->RotationResetDuration() : 1.0f);
    if (duration <= 0.0f) {
        transform().SetLocalEulerAngles(resetRotation);
        return;
    }
    spinTween = engine::tween::LocalRotate(transform(), resetRotation, duration).SetEase(engine::tween::Ease::OutQuad);
}

void RotateWithMouse::SetEnabled(bool value, bool instant) {
    _isEnabled = value;
    // Enabling leaves the rotation alone; only switching off resets it.
    if (!value) ResetRotation(instant);
}
