#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
}

namespace Trevant::Features::Leagues {

// The leagues tower's camera: dragged along its enabled axes within its bounds, coasting after a
// release, gliding to points on request. A press released without movement counts as a tap.
class ScrollCamera : public engine::Component {
public:
    engine::Ref<engine::render::Camera> cam;
    bool verticalScrollEnabled = true;
    bool horizontalScrollEnabled = true;
    engine::Vector2 minCameraPosition{0.0f};
    engine::Vector2 maxCameraPosition{0.0f};
    float sensitivity = 1.0f;
    float decelerationRate = 0.135f;
    bool isFocusing = false;
    bool isDragging = false;
    bool isInputEnabled = true;
    // In screen fractions.
    engine::Vector2 startDragPosition{0.0f};
    engine::Vector2 lastDragPosition{0.0f};
    engine::Vector2 velocity{0.0f};

    // Run when a drag starts (false) and ends (true): the screen's back buttons follow it.
    std::function<void(bool)> onDragStateChanged;
    // A press and release without movement.
    std::function<void()> onTap;

    // The camera component on or off; input is heard only while it is on.
    void Enable() { SetCameraEnabled(true); }
    void Disable() { SetCameraEnabled(false); }
    bool IsCameraEnabled() const { return _cameraEnabled; }
    void SetInputEnabled(bool enabled) { isInputEnabled = enabled; }
    // Ignored while a glide runs; a duration of 0 jumps.
    void FocusOnPosition(const engine::Vector3& position, float duration);
    void SetNormalizedPositionY(float normalizedPositionY);
    void SetNormalizedPositionX(float normalizedPositionX);
    void SetNormalizedPosition(const engine::Vector2& normalizedPosition);
    engine::Vector2 GetNormalizedPosition() const;
    static engine::Vector2 GetNormalizedInputPosition(const engine::Vector2& inputPosition);
    void SetMinCameraPosition(const engine::Vector2& position) { minCameraPosition = position; }
    void SetMaxCameraPosition(const engine::Vector2& position) { maxCameraPosition = position; }

protected:
    void Update() override;

private:
    void SetCameraEnabled(bool enabled);
    void StartDragging(const engine::Vector2& screenPoint);
    void Drag(const engine::Vector2& screenPoint);
    void StopDragging(const engine::Vector2& screenPoint);
    void Decelerate();
    void Scroll(const engine::Vector3& direction, float delta);
    engine::Vector3 Clamped(engine::Vector3 position) const;

    bool _cameraEnabled = true;
    engine::Vector3 _glideFrom{0.0f};
    engine::Vector3 _glideTo{0.0f};
    float _glideDuration = 0.0f;
    float _glideElapsed = 0.0f;
};

}  // namespace Trevant::Features::Leagues
