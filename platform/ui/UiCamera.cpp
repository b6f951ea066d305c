/*
 * Gives UI code one way to convert between screen and world, with or without a camera. A null
 * camera means that world x and y are the screen coordinates themselves.
 */
#include "platform/ui/UiCamera.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Transform.h"

#include <cmath>

namespace engine::ui {

void UiCamera::ScreenPointToRay(const render::Camera* camera, Vector2 screenPoint, Vector3& origin,
                                Vector3& direction) {
    if (camera) {
        const render::Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
        origin = ray.origin;
        direction = ray.direction;
        return;
    }
    // Keeps the point's own x and y, so the ray meets a plane of constant z at that same position.
    origin = Vector3(screenPoint.x, screenPoint.y, -100000.0f);
    direction = Vec::forward;
}

Vector3 UiCamera::WorldToScreenPoint(const render::Camera* camera, const Vector3& worldPoint) {
    if (camera) return camera->WorldToScreenPoint(worldPoint);
    return Vector3(worldPoint.x, worldPoint.y, 0.0f);
}

// On a null or inactive camera it returns false with the outputs untouched.
bool UiCamera::CanvasPlane(const render::Camera* camera, float distance, Vector3& position, Quaternion& rotation,
                           float& worldHeight) {
    if (!camera || !camera->isActiveAndEnabled()) return false;
    const Transform& t = camera->transform();
    rotation = t.rotation();
    position = t.position() + t.forward() * distance;
    // Height of the view at that distance: 100 away with a 60 degree field of view gives 2 * 100 *
    // tan(30) = about 115.5.
    worldHeight = 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    return worldHeight > 0.0f;
}

Ref<render::Camera> UiCamera::MakeRef(render::Camera* camera) { return Ref<render::Camera>(camera); }

}  // namespace engine::ui
