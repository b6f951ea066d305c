#include "racers/camera/utils/CameraDistanceComponent.h"

#include "racers/camera/CameraController.h"

namespace Utils {

void CameraDistanceComponent::Awake() {
    // Only a camera controller that exists already: one made later is never picked up.
    if (const CameraController* controller = CameraController::Instance()) _camera = controller->MainCamera();
}

void CameraDistanceComponent::LateUpdate() {
    engine::render::Camera* camera = _camera.get();
    if (!camera) return;
    Apply(*camera, engine::Vec::Distance(camera->transform().position(), transform().position()));
}

}  // namespace Utils
