#pragma once

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

// Camera helpers of the UI.
class CameraUtils {
public:
    CameraUtils() = delete;

    // The main camera's transform and true; false when there is no main camera.
    static bool TryGetMainCameraTransform(engine::Transform*& transform) {
        engine::render::Camera* camera = nullptr;
        const bool found = TryGetMainCamera(camera);
        transform = found ? &camera->transform() : nullptr;
        return found;
    }

    // The main camera and true; false (and null) when the scene has none.
    static bool TryGetMainCamera(engine::render::Camera*& camera) {
        camera = engine::render::Camera::main();
        return camera != nullptr;
    }
};
