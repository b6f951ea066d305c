/*
 * Feeds the base controller the field-of-view speeds and rate from the sliding config, and turns
 * the resulting factor into a camera setting.
 */
#pragma once

#include "platform/render/Camera.h"
#include "racers/camera/DynamicSpeedEffectController.h"

// Widens the camera's field of view with speed.
class SpeedFovController : public DynamicSpeedEffectController {
public:
    engine::Ref<engine::render::Camera> _camera;

    float MinReferenceSpeed() const override { return Config().MinFovReferenceSpeed(); }
    float MaxReferenceSpeed() const override { return Config().MaxFovReferenceSpeed(); }
    float LerpSpeed() const override { return Config().FovLerpSpeed(); }
    // Factor 0 still writes MinFov, replacing whatever field of view the camera had.
    void SetEffect() override {
        if (auto* camera = _camera.get())
            camera->SetFieldOfView(engine::Mathf::Lerp(Config().MinFov, Config().MaxFov, SpeedLerp()));
    }
};
