/*
 * Looks for the main camera on each Update until one is found, then aligns the object with it.
 */
#include "ui/camera/Billboard.h"

#include "ui/CameraUtils.h"

void Billboard::Update() {
    if (!hasCamera) {
        engine::Transform* camera = nullptr;
        if (!CameraUtils::TryGetMainCameraTransform(camera)) return;
        mainCameraTransform = engine::Ref<engine::Transform>(camera);
        hasCamera = true;
    }
    if (const engine::Transform* camera = mainCameraTransform.get()) FaceCamera(*camera);
}

void Billboard::FaceCamera(const engine::Transform& cameraTransform) {
    const engine::Quaternion q = cameraTransform.rotation();
    // Aims one unit along the camera's forward from the object itself, so the object turns
    // parallel to the view, not towards the camera's position.
    transform().LookAt(transform().position() + q * engine::Vector3(0.0f, 0.0f, 1.0f), q * engine::Vector3(0.0f, 1.0f, 0.0f));
}
