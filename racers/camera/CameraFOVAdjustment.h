#pragma once

#include "platform/render/Camera.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The resting field of view of the game camera for the screen's proportions, picked once when
// the component is created and written every frame while enabled and not switched off by a zoom.
class CameraFOVAdjustment : public engine::Component {
public:
    engine::Ref<engine::render::Camera> cam;
    // Width over height.
    float referenceAspectRatio = 9.0f / 16.0f;
    float referenceFOV = 70.0f;
    // Wider screens than the reference.
    float minFOV = 60.0f;
    // Narrower screens than the reference.
    float maxFOV = 75.0f;
    float targetFOV = 70.0f;
    bool IsFOVAdjustmentEnabled = true;

    float TargetFOV() const { return targetFOV; }
    void SetFOVAdjustmentEnabled(bool value) { IsFOVAdjustmentEnabled = value; }
    void AdjustFOV();

protected:
    void Awake() override;
    void Update() override;
};
