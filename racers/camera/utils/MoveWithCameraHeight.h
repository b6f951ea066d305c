#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"
#include "racers/camera/utils/CameraDistanceComponent.h"

namespace Utils {

// Places this object between two transforms by the camera's height over the pool water.
class MoveWithCameraHeight : public CameraDistanceComponent {
public:
    engine::Vector2 _heightRange{50.0f, 300.0f};
    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;
    engine::Vector2 _moveLerpRange{0.0f, 1.0f};
    engine::Ref<engine::Transform> _ground;

protected:
    void Start() override;
    void Apply(engine::render::Camera& camera, float distance) override;
};

}  // namespace Utils
