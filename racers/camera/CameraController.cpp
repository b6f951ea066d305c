#include "racers/camera/CameraController.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/RemoteConfigsManager.h"
#include "platform/tween/TransformTweens.h"
#include "race/records/ReviveRemoveConfig.h"
#include "racers/CharController.h"

void CameraController::SetCameraTarget(Controller::CharController* charController, engine::Transform* splineFollower) {
    characterController = charController;
    playerSplineFollowerGo = splineFollower;
}

bool CameraController::IsCharacterCameraTarget(const Controller::CharController* charController) const {
    return charController != nullptr && characterController.get() == charController;
}

void CameraController::SetReviveTween() {
    engine::Transform* coursePoint = playerSplineFollowerGo.get();
    if (!coursePoint) return;
    static const Revive::ReviveRemoveConfig defaults;
    const Revive::ReviveRemoveConfig* record = &defaults;
    if (auto* remote = RemoteConfigs::RemoteConfigsManager::Instance())
        if (remote->ReviveRemoveConfig) record = remote->ReviveRemoveConfig.get();

    // The pose is taken now: the racer already stands at its revive distance.
    const engine::Vector3 position = coursePoint->position();
    const engine::Vector3 euler = coursePoint->localEulerAngles();
    engine::Transform& rig = transform();
    auto sequence = engine::tween::Sequence::Create();
    sequence.SetTarget(rig).SetLink(*this);
    sequence.AppendInterval(record->DeathCameraDelay);
    sequence.Append(engine::tween::Move(rig, position, record->CameraMovementDuration)
                        .SetEase(engine::tween::Ease::OutCubic)
                        .OnComplete([this] { isReviveCamera = false; }));
    sequence.Join(engine::tween::Rotate(rig, engine::Vector3(euler.x, euler.y, 0.0f), record->CameraMovementDuration));
    // The interstitial after the delay (ShowFsOnDeath) waits for the ads controller.
    sequence.AppendInterval(record->ShowFsDelay);
}

void CameraController::ShakeCameraOnBoost(float duration, float strength, int vibrato, float randomness,
                                          std::function<void()> onComplete) {
    // A booster piece boosts until something stops it and passes the largest float: such a
    // shake would never end and would hold the camera's local position for the rest of the race.
    if (!std::isfinite(duration) || duration >= std::numeric_limits<float>::max()) return;
    Shake(duration, strength, vibrato, randomness, std::move(onComplete));
}

void CameraController::Shake(float duration, float strength, int vibrato, float randomness,
                             std::function<void()> onComplete) {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    auto completion = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        cameraIsShaking = false;
    };
    cameraShakeSeq.Pause();
    cameraShakeSeq.Kill();
    cameraIsShaking = true;
    engine::Transform& cam = gameCamera->transform();
    cameraShakeSeq = engine::tween::Sequence::Create();
    cameraShakeSeq.SetTarget(cam).SetLink(*this);
    cameraShakeSeq.Append(engine::tween::ShakePosition(cam, duration, strength, vibrato, randomness, false, true));
    cameraShakeSeq.Append(engine::tween::LocalMove(cam, cameraLocalPositionTarget, 0.25f));
    cameraShakeSeq.AppendCallback(std::move(completion));
}
