#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "course/TubeType.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tween.h"

namespace Controller {
class CharController;
}
class CameraFOVAdjustment;
class InertiaRotation;
class SpeedFovController;

// The camera's local pose over one kind of tube.
struct CameraTubeTransform {
    TubeType tubeType = TubeType::Normal;
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};

    SD_JSON_RECORD(CameraTubeTransform, tubeType, position, rotation)
};

struct ShakeCameraValuesClass {
    float duration = 2.25f;
    float strength = 1.0f;
    float randomness = 90.0f;
    int vibrato = 10;

    SD_JSON_RECORD(ShakeCameraValuesClass, duration, strength, randomness, vibrato)
};

// The camera template's designer values, read from data/racers/CameraController.json. Entry 0 of
// the pose list is the default pose; camDriftK must not be zero.
struct CameraControllerSettings {
    static constexpr std::string_view DataFile = "racers/CameraController.json";

    std::vector<CameraTubeTransform> cameraTubeTransforms{CameraTubeTransform{}};
    engine::Vector3 failScreeCamLocalPos{0.0f};
    engine::Vector3 failScreenCamLocalRot{0.0f};
    engine::Vector3 newFailScreeCamLocalPos{0.0f};
    engine::Vector3 newFailScreenCamLocalRot{0.0f};
    float cameraSmoothFollowRot = 5.0f;
    float camXFollowReaction = 5.0f;
    float camSmoothDeltaRotSpeed = 5.0f;
    float camDriftK = 10.0f;
    ShakeCameraValuesClass shakeCameraValues;

    SD_JSON_RECORD(CameraControllerSettings, cameraTubeTransforms, failScreeCamLocalPos, failScreenCamLocalRot,
                   newFailScreeCamLocalPos, newFailScreenCamLocalRot, cameraSmoothFollowRot, camXFollowReaction,
                   camSmoothDeltaRotSpeed, camDriftK, shakeCameraValues)

    // From the game's data folder; a missing or broken file is logged and leaves the defaults.
    static CameraControllerSettings Load();
};

// The race's follow camera. Its own transform is the rig placed on the followed racer's course
// point and turned in yaw with the course; the game camera, a child of the rig, eases towards the
// local pose of the tube type under the racer. It runs its own views in the air, at landing, at
// the finish and at the automatic revive, the pre-race views, the game-over view, shakes and
// menu slides. All follow code runs in, or right after, physics steps.
class CameraController : public SingletonMB<CameraController> {
public:
    static constexpr float MaxCameraYOffset = 4.5f;

    // ---- template references and tuning ----
    engine::Ref<engine::render::Camera> camera;
    engine::Ref<engine::render::Camera> effectCamera;
    engine::Ref<Controller::CharController> characterController;
    // The followed racer's path follower transform: the racer's point on the course.
    engine::Ref<engine::Transform> playerSplineFollowerGo;
    engine::Ref<engine::render::ParticleSystem> speedFx;
    engine::Ref<engine::render::ParticleSystem> flyingFx;
    engine::Ref<engine::render::ParticleSystem> glidingFx;
    engine::Ref<engine::render::ParticleSystem> divingFx;
    // Optional swing of a pivot by the followed racer's turn rate.
    engine::Ref<InertiaRotation> inertiaRotationRotation;
    engine::Ref<SpeedFovController> speedFovController;
    engine::Vector3 failScreeCamLocalPos{0.0f};
    engine::Vector3 failScreenCamLocalRot{0.0f};
    engine::Vector3 newFailScreeCamLocalPos{0.0f};
    engine::Vector3 newFailScreenCamLocalRot{0.0f};
    ShakeCameraValuesClass shakeCameraValues;
    std::vector<CameraTubeTransform> cameraTubeTransforms{CameraTubeTransform{}};
    float profileViewMaxOpacity = 0.7f;
    float animatorOptimizerDistance = 20.0f;
    float cameraSmoothFollowRot = 5.0f;
    float camXFollowReaction = 5.0f;
    float camSmoothDeltaRotSpeed = 5.0f;
    float camDriftK = 10.0f;
    float profileViewVisibilityDistance = 15.0f;
    float newFailScreenAnimationDuration = 1.0f;
    engine::Vector3 levelStartDefaultPosition{0.5f, 3.0f, -5.5f};
    engine::Vector3 levelStartDefaultRotation{27.0f, 0.0f, 0.0f};
    engine::Vector3 airPosition{0.0f, 5.0f, -3.0f};
    engine::Vector3 airRotation{40.0f, 0.0f, 0.0f};

    // ---- state ----
    bool camEnabled = true;
    float defaultFoV = 60.0f;
    float defaultFarClipPlane = 1000.0f;
    // The aspect-ratio field of view; only with the ProperCameraFOV feature.
    engine::Ref<CameraFOVAdjustment> cameraFOVAdjustment;
    float cameraTargetYOffset = 0.0f;
    bool airFlowAnimated = false;
    bool cameraIsShaking = false;
    // The follow step runs only while set.
    bool isCameraFollowing = false;
    float playerRotationWithoutChangeCameraPositionLimit = 35.0f;
    float localCameraFollowerRotationDivider = 30.0f;
    // Set while the automatic revive moves the rig; the follow step is skipped meanwhile.
    bool isReviveCamera = false;
    engine::Vector3 playerPowerUpOffset{0.0f};
    engine::Vector3 camPrevRot{0.0f};
    engine::Vector3 camSmoothDeltaRot{0.0f};
    engine::Vector3 cameraLocalPositionCache{0.0f};
    engine::Vector3 cameraLocalRotationCache{0.0f};
    // The local pose the game camera eases towards; a shake returns the camera here.
    engine::Vector3 cameraLocalPositionTarget{0.0f};
    engine::Vector3 cameraLocalRotationTarget{0.0f};
    engine::tween::Sequence cameraShakeSeq;
    engine::Vector3 startCameraControllerPosition{3.66f, 2.59f, -2.41f};
    engine::Vector3 startCameraControllerRotation{-6.774f, -31.279f, 0.0f};
    engine::Vector3 startCameraLocalRotation{32.0f, 3.0f, 0.0f};
    float shakeDuration = 0.5f;
    float localRotationLimit = 75.0f;
    float slideAnimationDuration = 0.3f;
    float slideAnimationDistance = 5.0f;

    void Apply(const CameraControllerSettings& settings);

    engine::render::Camera* MainCamera() const { return camera.get(); }
    const CameraTubeTransform& DefaultCameraTubeTransform() const;
    const CameraTubeTransform& GetCameraTubeTransform(TubeType tubeType) const;

    // ---- set-up and race flow ----
    void InitCamera();
    void SetCameraTarget(Controller::CharController* charController, engine::Transform* splineFollower);
    bool IsCharacterCameraTarget(const Controller::CharController* charController) const;
    void StartCamera();
    void SwitchToPlayCamera() { isCameraFollowing = true; }
    void SetFollowFunction() { isCameraFollowing = true; }
    void SetPlayView();
    void SetLevelStartView();
    void Stop();
    void ResetCamera();
    void ResetPosition(bool isSmooth);
    void ResetRotation(bool isSmooth);
    void OnNextLevel();
    void GameOverCamera();
    void SetIsRevive() { isReviveCamera = true; }
    // The automatic revive: after the death delay the rig moves and turns onto the course point.
    void SetReviveTween();
    void ReviveCamera();
    void FinishJump();

    // ---- racer events (the followed racer only) ----
    void StartCameraAirFollow();
    void CharacterLanded();
    void CharacterLandedStartFollow();
    void ShakeCamera(std::function<void()> onComplete);
    // Shakes the game camera's position, then returns it to its local target and runs onComplete.
    void ShakeCameraOnBoost(float duration, float strength, int vibrato, float randomness,
                            std::function<void()> onComplete);
    void SetPowerUpOffset(bool enable);

    // ---- views, field of view and effects ----
    void SetCameraActive(bool isActive);
    void SetFoV(float fov);
    void ResetFoV();
    void SetFarClipPlane(float distance);
    void ResetFarClipPlane();
    void SlideInLeft();
    void SlideInRight();
    void SlideOutLeft();
    void SlideOutRight();
    void SetSpeedFx(bool enable) { SetFX(speedFx.get(), enable); }
    void SetFlyingFx(bool enable) { SetFX(flyingFx.get(), enable); }
    void SetGlidingFx(bool enable) { SetFX(glidingFx.get(), enable); }
    void SetDivingFx(bool enable) { SetFX(divingFx.get(), enable); }
    void SetFX(engine::render::ParticleSystem* fx, bool enable);
    void CamSpeedParticles();
    void StopCamSpeedParticles();
    std::vector<engine::render::ParticleSystem*> GetGlidingParticles() const { return GetFxParticles(glidingFx.get()); }
    std::vector<engine::render::ParticleSystem*> GetDivingParticles() const { return GetFxParticles(divingFx.get()); }
    float DistanceFromCamera(const engine::Transform& target) const;

    // ---- the follow step and its parts ----
    void CameraFollow();
    void SetControllerPosition();
    void SetCameraTargetYOffset(const CameraTubeTransform& pose, const engine::Transform& coursePoint);
    void SetControllerRotation();
    void SetCameraLocalPosition();
    void SetCameraLocalRotation();
    void LerpCameraLocalPosition(float lerp, bool withXPosition);
    void LerpCameraLocalRotation(float lerp);
    void ForceUpdateCameraTargets();
    void ForceUpdateCameraLocalState();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Swings the inertia pivot by this racer's turns.
    void InitInertia(Controller::CharController* racer);
    const CameraTubeTransform& CurrentPose() const;
    float Lateral() const;
    float BodyY() const;
    // Updates the smoothed course turn and the rig's yaw from the course point.
    void FollowCourseYaw(const engine::Transform& coursePoint);
    void KillCameraTweens();
    void Shake(float duration, float strength, int vibrato, float randomness, std::function<void()> onComplete);
    void Slide(float from, float to);
    std::vector<engine::render::ParticleSystem*> GetFxParticles(engine::render::ParticleSystem* fx) const;
    void StopAirFollow();
    void StopLandingFollow();

    engine::Routine CameraAirFollowRoutine();
    engine::Routine CharacterLandedTransitionRoutine();
    engine::Routine FinishFollowRoutine();
    engine::Routine ResetPositionRoutine();
    engine::Routine ResetRotationRoutine();

    engine::PerInstance<engine::RoutineHandle> airRoutine_;
    engine::PerInstance<engine::RoutineHandle> finishRoutine_;
    engine::PerInstance<engine::RoutineHandle> resetRotationRoutine_;
    engine::PerInstance<engine::RoutineHandle> resetPositionRoutine_;
    engine::PerInstance<engine::RoutineHandle> landingRoutine_;
};
