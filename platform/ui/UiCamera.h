#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

// Screen <-> world for the UI. A null camera stands for a screen-overlay canvas, whose world
// space is the screen in pixels (x right, y up, looking along +Z).
struct UiCamera {
    // The ray through a screen point.
    static void ScreenPointToRay(const render::Camera* camera, Vector2 screenPoint, Vector3& origin,
                                 Vector3& direction);
    // x, y in pixels; z the distance in front of the camera (0 for overlay).
    static Vector3 WorldToScreenPoint(const render::Camera* camera, const Vector3& worldPoint);
    // Where a camera canvas sits: `distance` in front of the camera, facing along its view, with
    // the world height the view spans there. False without a usable camera.
    static bool CanvasPlane(const render::Camera* camera, float distance, Vector3& position, Quaternion& rotation,
                            float& worldHeight);
    static Ref<render::Camera> MakeRef(render::Camera* camera);
};

}  // namespace engine::ui
