/*
 * Chooses one field of view from the screen's aspect ratio and an optional wide-tube multiplier,
 * then keeps writing it to the camera found on the same object.
 */
#include "racers/camera/CameraFOVAdjustment.h"

#include <cmath>

#include "core/features/FeatureManager.h"
#include "platform/input/Screen.h"
#include "platform/runtime/GameObject.h"

void CameraFOVAdjustment::Awake() {
    cam = GetComponent<engine::render::Camera>();
    AdjustFOV();
}

void CameraFOVAdjustment::AdjustFOV() {
    targetFOV = referenceFOV;
    const int height = engine::input::Screen::height();
    if (height > 0) {
        const float aspect = static_cast<float>(engine::input::Screen::width()) / static_cast<float>(height);
        // With the default values, a 1080 by 2400 screen gives 0.45, which is 0.1125 below the
        // reference 0.5625 and past the 0.05 tolerance, so maxFOV applies.
        if (std::fabs(aspect - referenceAspectRatio) > 0.05f) targetFOV = aspect > referenceAspectRatio ? minFOV : maxFOV;
    }
    const auto& wideTube = FeatureManager::Configuration().WideTube;
    if (wideTube) targetFOV *= wideTube.Config().CameraFOVMultiplier;
}

void CameraFOVAdjustment::Update() {
    if (!IsFOVAdjustmentEnabled) return;
    if (auto* camera = cam.get()) camera->SetFieldOfView(targetFOV);
}
