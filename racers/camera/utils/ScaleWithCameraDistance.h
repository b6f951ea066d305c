#pragma once

#include <optional>

#include "platform/runtime/Math.h"
#include "racers/camera/utils/CameraDistanceComponent.h"

namespace Utils {

// Scales this object from its first-seen local scale by camera distance.
class ScaleWithCameraDistance : public CameraDistanceComponent {
public:
    engine::Vector2 _scaleDistanceRange{50.0f, 300.0f};
    engine::Vector2 _scaleRange{1.0f, 10.0f};
    std::optional<engine::Vector3> _initialScale;

protected:
    void Apply(engine::render::Camera& camera, float distance) override;
};

}  // namespace Utils
