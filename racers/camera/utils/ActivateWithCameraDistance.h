#pragma once

#include "platform/runtime/GameObject.h"
#include "racers/camera/utils/CameraDistanceComponent.h"

namespace Utils {

// Shows the target only while the camera is within the threshold.
class ActivateWithCameraDistance : public CameraDistanceComponent {
public:
    engine::Ref<engine::GameObject> _target;
    float _distanceThreshold = 100.0f;

protected:
    void Apply(engine::render::Camera& camera, float distance) override;
};

}  // namespace Utils
