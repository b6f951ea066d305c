/*
 * Moves a camera by drag, coast or timed glide. Each frame Update first advances a running glide,
 * then, when input is allowed, turns the first touch or the mouse into start, drag and stop calls,
 * and coasts while nothing is held. Pointer positions are handled as screen fractions. Scrolling,
 * coasting and focusing keep the enabled axes within the bounds, and the normalized setters and
 * getter express the position as a fraction of those same bounds.
 */
#include "modes/ScrollCamera.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"

namespace Trevant::Features::Leagues {

using engine::input::Input;
using engine::input::TouchPhase;

namespace {

float Normalized(float value, float low, float high) {
    // Equal bounds give 0 instead of a division by zero; 15 between 10 and 30 gives 0.25.
    return low == high ? 0.0f : std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

}  // namespace

void ScrollCamera::Update() {
    // The glide runs ahead of the input check, so it goes on even while the camera or its input is
    // off.
    if (isFocusing && _glideDuration > 0.0f) {
        _glideElapsed += engine::Time::deltaTime();
        // Capping the elapsed time at the duration makes the last step land on the target, however
        // long the frame.
        const float t = engine::tween::EaseValue(engine::tween::Ease::InOutCubic, std::min(_glideElapsed, _glideDuration),
                                                 _glideDuration);
        transform().SetPosition(_glideFrom + (_glideTo - _glideFrom) * t);
        if (_glideElapsed >= _glideDuration) isFocusing = false;
    }
    // Dropping the drag and the velocity here keeps an old swipe from going on once input returns.
    if (!_cameraEnabled || isFocusing || !isInputEnabled) {
        isDragging = false;
        velocity = engine::Vector2(0.0f);
        return;
    }
    // A touch takes precedence: the mouse is read only when no finger is down.
    if (Input::touchCount() > 0) {
        const engine::input::Touch touch = Input::GetTouch(0);
        const engine::Vector2 point(touch.position.x, touch.position.y);
        if (touch.phase == TouchPhase::Began)
            StartDragging(point);
        else if (touch.phase == TouchPhase::Moved)
            Drag(point);
        else if (touch.phase == TouchPhase::Ended)
            StopDragging(point);
    } else {
        const glm::vec2 mouse = Input::mousePosition();
        const engine::Vector2 point(mouse.x, mouse.y);
        if (Input::GetMouseButtonDown(0))
            StartDragging(point);
        else if (Input::GetMouseButtonUp(0))
            StopDragging(point);
        else if (Input::GetMouseButton(0))
            Drag(point);
    }
    if (!isDragging) Decelerate();
}

void ScrollCamera::SetCameraEnabled(bool enabled) {
    _cameraEnabled = enabled;
    if (engine::render::Camera* camera = cam.get()) camera->SetEnabled(enabled);
}

engine::Vector2 ScrollCamera::GetNormalizedInputPosition(const engine::Vector2& inputPosition) {
    // A size of at least 1 avoids dividing by zero; x 270 on a width of 1080 gives 0.25.
    const float w = static_cast<float>(std::max(1, engine::input::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::input::Screen::height()));
    return engine::Vector2(inputPosition.x / w, inputPosition.y / h);
}

void ScrollCamera::StartDragging(const engine::Vector2& screenPoint) {
    isDragging = true;
    startDragPosition = lastDragPosition = GetNormalizedInputPosition(screenPoint);
    velocity = engine::Vector2(0.0f);
    if (onDragStateChanged) onDragStateChanged(false);
}

void ScrollCamera::Drag(const engine::Vector2& screenPoint) {
    // A move without a start, such as a finger held down since before input was enabled, is
    // ignored.
    if (!isDragging) return;
    const engine::Vector2 n = GetNormalizedInputPosition(screenPoint);
    // The camera moves against the finger so that the scene follows it: from y 0.4 to 0.5 the
    // delta is -0.1, then scaled by sensitivity.
    if (verticalScrollEnabled) Scroll(transform().up(), -(n.y - lastDragPosition.y));
    if (horizontalScrollEnabled) Scroll(transform().right(), -(n.x - lastDragPosition.x));
    lastDragPosition = n;
}

void ScrollCamera::StopDragging(const engine::Vector2& screenPoint) {
    if (!isDragging) return;
    isDragging = false;
    const engine::Vector2 n = GetNormalizedInputPosition(screenPoint);
    const float dt = std::max(engine::Time::deltaTime(), 1e-6f);
    velocity = engine::Vector2(horizontalScrollEnabled ? (lastDragPosition.x - n.x) / dt : 0.0f,
                               verticalScrollEnabled ? (lastDragPosition.y - n.y) / dt : 0.0f);
    const engine::Vector2 moved = startDragPosition - lastDragPosition;
    // Squared lengths are compared, so the limit is 0.00001 of the screen between the press and
    // the last drag sample.
    if (moved.x * moved.x + moved.y * moved.y < 1e-10f && onTap) onTap();
    if (onDragStateChanged) onDragStateChanged(true);
    engine::Log::Info("StopDragging, velocity: " + std::to_string(velocity.x) + ", " + std::to_string(velocity.y));
}

void ScrollCamera::Decelerate() {
    engine::Vector3 position = transform().position();
    position.x += velocity.x;
    position.y += velocity.y;
    transform().SetPosition(Clamped(position));
    velocity *= 1.0f - decelerationRate * engine::Time::deltaTime();
}

void ScrollCamera::Scroll(const engine::Vector3& direction, float delta) {
    transform().SetPosition(Clamped(transform().position() + direction * (sensitivity * delta)));
}

engine::Vector3 ScrollCamera::Clamped(engine::Vector3 position) const {
    // std::clamp needs each minimum to be no greater than its maximum. With both at their default
    // of 0 an enabled axis is held at 0; a disabled axis and z pass through.
    if (horizontalScrollEnabled) position.x = std::clamp(position.x, minCameraPosition.x, maxCameraPosition.x);
    if (verticalScrollEnabled) position.y = std::clamp(position.y, minCameraPosition.y, maxCameraPosition.y);
    return position;
}

void ScrollCamera::FocusOnPosition(const engine::Vector3& position, float duration) {
    if (isFocusing) return;
    isFocusing = true;
    const engine::Vector3 current = transform().position();
    engine::Vector3 target = current;
    if (horizontalScrollEnabled) target.x = std::clamp(position.x, minCameraPosition.x, maxCameraPosition.x);
    if (verticalScrollEnabled) target.y = std::clamp(position.y, minCameraPosition.y, maxCameraPosition.y);
    if (duration > 0.0f) {
        // Update does the moving from here; isFocusing stays set until the duration has passed.
        _glideFrom = current;
        _glideTo = target;
        _glideDuration = duration;
        _glideElapsed = 0.0f;
        return;
    }
    transform().SetPosition(target);
    _glideDuration = 0.0f;
    isFocusing = false;
}

void ScrollCamera::SetNormalizedPositionY(float normalizedPositionY) {
    if (!verticalScrollEnabled) return;
    engine::Vector3 position = transform().position();
    // The inverse of GetNormalizedPosition: 0.25 between 10 and 30 gives 15. While a glide runs,
    // its next step overwrites this.
    position.y = minCameraPosition.y + std::clamp(normalizedPositionY, 0.0f, 1.0f) * (maxCameraPosition.y - minCameraPosition.y);
    transform().SetPosition(position);
}

void ScrollCamera::SetNormalizedPositionX(float normalizedPositionX) {
    if (!horizontalScrollEnabled) return;
    engine::Vector3 position = transform().position();
    position.x = minCameraPosition.x + std::clamp(normalizedPositionX, 0.0f, 1.0f) * (maxCameraPosition.x - minCameraPosition.x);
    transform().SetPosition(position);
}

void ScrollCamera::SetNormalizedPosition(const engine::Vector2& normalizedPosition) {
    SetNormalizedPositionX(normalizedPosition.x);
    SetNormalizedPositionY(normalizedPosition.y);
}

engine::Vector2 ScrollCamera::GetNormalizedPosition() const {
    const engine::Vector3 p = transform().position();
    // A disabled axis reports 0, wherever the camera stands on it.
    return engine::Vector2(horizontalScrollEnabled ? Normalized(p.x, minCameraPosition.x, maxCameraPosition.x) : 0.0f,
                           verticalScrollEnabled ? Normalized(p.y, minCameraPosition.y, maxCameraPosition.y) : 0.0f);
}

}  // namespace Trevant::Features::Leagues
