#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"
#include "racers/camera/utils/CameraDistanceComponent.h"

namespace Utils {

// Places this object between two transforms by camera distance.
class MoveWithCameraDistance : public CameraDistanceComponent {
public:
    engine::Vector2 _distanceRange{50.0f, 300.0f};
    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;
    engine::Vector2 _moveLerpRange{0.0f, 1.0f};

    // Own position = lerp(start, end, clamp(t, 0, 1)); shared with the height variant.
    static void MoveBetween(engine::Transform& self, const engine::Transform* start, const engine::Transform* end,
                            float t);

protected:
    void Apply(engine::render::Camera& camera, float distance) override;
};

}  // namespace Utils
