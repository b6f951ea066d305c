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
        engine::render::Camera* camera = engine::render::Camera::main();
        transform = camera ? &camera->transform() : nullptr;
        return transform != nullptr;
    }
};
