#pragma once

#include "platform/render/Camera.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Utils {

// Base of the scenery components that react to the game camera: the camera is taken once, when
// the component is created, and frames without one do nothing.
class CameraDistanceComponent : public engine::Component {
public:
    engine::Ref<engine::render::Camera> _camera;

protected:
    void Awake() override;
    void LateUpdate() override;
    // The end-of-frame step with the camera and its straight-line distance to this object.
    virtual void Apply(engine::render::Camera& camera, float distance) = 0;
};

}  // namespace Utils
