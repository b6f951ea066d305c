#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
class Material;
}  // namespace engine::render

// The glow of a course collectable: grows and brightens with the camera's distance so the pick-up
// stays readable far down the course.
class CollectableGlow : public engine::Component {
public:
    engine::Vector2 _scaleDistanceRange{50.0f, 300.0f};
    engine::Vector2 _scaleRange{1.0f, 10.0f};
    engine::Vector2 _glowAlphaDistanceRange{50.0f, 300.0f};
    engine::Vector2 _glowRange{0.1f, 0.55f};
    engine::Color _glowColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // The follow camera; the main camera when the template names none.
    engine::Ref<engine::render::Camera> _camera;
    std::shared_ptr<engine::render::Material> _glowMaterial;
    float _lastAppliedAlpha = -1.0f;
    std::optional<engine::Vector3> _initialScale;

protected:
    void Awake() override;
    void LateUpdate() override;
};
