/*
 * Zooms the game camera by tweening its field of view and later returns it to rest. The aspect
 * component writes the same value, so DoAnimatedFOV switches it off before the tween and
 * ForceStopAnimatedFOV switches it on again when the return completes. A return starts from OnDie,
 * from a zoom's own delay or from a direct call.
 */
#include "racers/camera/AnimatedFOVManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tweens.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/CameraFOVAdjustment.h"

AnimatedFOVConfig AnimatedFOVConfig::Load() {
    return Trevant::Common::Utils::LoadDataFile<AnimatedFOVConfig>("AnimatedFOVConfig", DataFile);
}

namespace {

engine::tween::Tween TweenFieldOfView(engine::render::Camera& camera, float target, float duration,
                                      engine::tween::Ease ease) {
    engine::render::Camera* cam = &camera;
    return engine::tween::To(
               camera, [cam] { return cam->fieldOfView(); }, [cam](const float& fov) { cam->SetFieldOfView(fov); },
               target, duration)
        .SetEase(ease);
}

}  // namespace

void AnimatedFOVManager::Start() { EventBus::OnDie->Add(this, &AnimatedFOVManager::StopAnimatedFOV); }

void AnimatedFOVManager::DoAnimatedFOV(AnimatedFOVType type) {
    CameraController* controller = CameraController::Instance();
    if (!IsEnabled() || !controller) return;
    const AnimatedFOVvalues* values = Config.GetAnimatedFOVvalues(type);
    if (!values) return;
    // Kill switches the aspect component back on, so it has to run before the line below that
    // switches it off for the new zoom.
    Kill();
    float target = values->FOVValue;
    const auto& wideTube = FeatureManager::Configuration().WideTube;
    // With wide tubes on, the configured angle is scaled: 60 degrees with a multiplier of 1.1
    // gives a target of 66.
    if (wideTube) target *= wideTube.Config().CameraFOVMultiplier;
    // The aspect component would overwrite the zoom every frame.
    if (auto* adjustment = controller->cameraFOVAdjustment.get()) adjustment->IsFOVAdjustmentEnabled = false;
    engine::render::Camera* camera = controller->MainCamera();
    if (!camera) return;
    DoAnimatedFOVSequence = TweenFieldOfView(*camera, target, values->EaseDuration, values->EaseMode);
    if (values->StopAfterXSeconds > 0.0f) {
        // Not kept: a later zoom does not cancel this return.
        engine::Ref<AnimatedFOVManager> self(this);
        engine::tween::DelayedCall(
            values->StopAfterXSeconds,
            [self] {
                if (auto* manager = self.get()) manager->StopAnimatedFOV();
            },
            true);
    }
}

void AnimatedFOVManager::StopAnimatedFOV() {
    CameraController* controller = CameraController::Instance();
    if (!IsEnabled() || !controller) return;
    engine::render::Camera* camera = controller->MainCamera();
    if (!camera) return;
    // Without the aspect component the camera's own field of view is the resting one.
    const CameraFOVAdjustment* adjustment = controller->cameraFOVAdjustment.get();
    const float target = adjustment ? adjustment->targetFOV : controller->defaultFoV;
    // A zoom still running is left alone: both write until it ends.
    StopAnimatedFOVSequence = TweenFieldOfView(*camera, target, Config.StopEaseDuration(), Config.StopEaseMode());
    engine::Ref<AnimatedFOVManager> self(this);
    // The aspect component takes over only at the end, so it cannot overwrite the return while it
    // runs. The callback goes through a Ref because the manager may be gone by then.
    StopAnimatedFOVSequence.OnComplete([self] {
        if (auto* manager = self.get()) manager->ForceStopAnimatedFOV();
    });
}

void AnimatedFOVManager::Kill() {
    DoAnimatedFOVSequence.Kill();
    StopAnimatedFOVSequence.Kill();
    // Called directly, so the aspect component is restored without waiting for a return tween to
    // complete.
    ForceStopAnimatedFOV();
}

void AnimatedFOVManager::ForceStopAnimatedFOV() {
    if (!IsEnabled()) return;
    CameraController* controller = CameraController::Instance();
    if (!controller) return;
    if (auto* adjustment = controller->cameraFOVAdjustment.get()) adjustment->IsFOVAdjustmentEnabled = true;
}
