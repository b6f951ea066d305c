/*
 * Moves the race camera in two layers: a rig, this component's own transform, that travels and
 * turns with the course, and the camera's local pose, which depends on the tube type. On a fixed
 * step CameraFollow first picks the target pose, then places and turns the rig, then eases the
 * camera toward the target. The air, landing and finish views are routines that write the same
 * transforms, so starting one stops those that would compete with it. The flags camEnabled,
 * isCameraFollowing and isReviveCamera decide whether the fixed step may move anything. Settings
 * come from Apply, and an enabled remote record can override some of them in Start.
 */
#include "racers/camera/CameraController.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "core/pools/FxManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "race/records/ReviveRemoveConfig.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"
#include "racers/camera/CameraFOVAdjustment.h"
#include "racers/camera/InertiaRotation.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// Blends each axis the short way round the circle: halfway from 350 to 10 degrees comes out at
// 360, the same heading as 0, where a plain blend would swing through 180.
Vector3 LerpAngles(const Vector3& from, const Vector3& to, float t) {
    return Vector3(Mathf::LerpAngle(from.x, to.x, t), Mathf::LerpAngle(from.y, to.y, t),
                   Mathf::LerpAngle(from.z, to.z, t));
}

}  // namespace

CameraControllerSettings CameraControllerSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<CameraControllerSettings>("CameraControllerSettings", DataFile);
}

void CameraController::Apply(const CameraControllerSettings& settings) {
    // An empty list keeps the poses already held, because entry 0 is the fallback for the other
    // pose lookups. The plain fields below are overwritten whatever they contain.
    if (!settings.cameraTubeTransforms.empty()) cameraTubeTransforms = settings.cameraTubeTransforms;
    failScreeCamLocalPos = settings.failScreeCamLocalPos;
    failScreenCamLocalRot = settings.failScreenCamLocalRot;
    newFailScreeCamLocalPos = settings.newFailScreeCamLocalPos;
    newFailScreenCamLocalRot = settings.newFailScreenCamLocalRot;
    cameraSmoothFollowRot = settings.cameraSmoothFollowRot;
    camXFollowReaction = settings.camXFollowReaction;
    camSmoothDeltaRotSpeed = settings.camSmoothDeltaRotSpeed;
    // A zero divisor would make the yaw lead infinite.
    if (settings.camDriftK != 0.0f) camDriftK = settings.camDriftK;
    shakeCameraValues = settings.shakeCameraValues;
}

// ---- creation and life cycle ----

void CameraController::Awake() {
    SingletonMB<CameraController>::Awake();
    engine::render::Camera* gameCamera = camera.get();
    if (gameCamera) {
        // Taken before anything here changes the lens, since ResetFoV and ResetFarClipPlane return
        // to these values.
        defaultFoV = gameCamera->fieldOfView();
        defaultFarClipPlane = gameCamera->farClipPlane();
    }
    if (gameCamera && FeatureManager::Configuration().ProperCameraFOV) {
        auto& adjustment = gameCamera->gameObject().AddComponent<CameraFOVAdjustment>();
        // Starts switched off. ResetFoV turns it on and SetFoV turns it off, so a fixed field of
        // view and the adjustment do not both drive the lens.
        adjustment.SetEnabled(false);
        cameraFOVAdjustment = &adjustment;
    }
    const auto& zoomedOut = FeatureManager::Configuration().ZoomedOutCamera;
    if (zoomedOut) {
        // The zoomed-out pose takes over entry 0, which DefaultCameraTubeTransform returns, and
        // leaves the later entries alone. If the remote record brings its own poses, Start clears
        // the whole list, this entry included.
        const CameraTubeTransform zoomed{TubeType::Normal, zoomedOut.Config().Position, zoomedOut.Config().Rotation};
        if (cameraTubeTransforms.empty())
            cameraTubeTransforms.push_back(zoomed);
        else
            cameraTubeTransforms[0] = zoomed;
    }
    if (gameCamera) {
        // The pose the camera starts with is kept as the one ResetCamera goes back to, and also
        // serves as the first target until a follow step or routine sets another.
        cameraLocalPositionCache = cameraLocalPositionTarget = gameCamera->transform().localPosition();
        cameraLocalRotationCache = cameraLocalRotationTarget = gameCamera->transform().localEulerAngles();
    }
}

void CameraController::Start() {
    // The player's racer: the camera's target may not be set yet in its first frame. A camera
    // made before any racer swings with its first target instead.
    const PlayerController* glue = PlayerController::Instance();
    Controller::CharController* racer =
        glue && glue->characterController ? glue->characterController.get() : characterController.get();
    if (racer) InitInertia(racer);
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    if (!record.IsEnabled) return;
    camXFollowReaction = record.CamXFollowReaction;
    // An enabled record without poses keeps the template's: entry 0 must stay readable.
    if (record.TubePositions && !record.TubePositions->empty()) {
        // The record replaces the list as a whole instead of merging by tube type. Its first pose
        // becomes the fallback for tube types it does not list, so the order of the record
        // matters.
        cameraTubeTransforms.clear();
        for (const auto& pose : *record.TubePositions)
            cameraTubeTransforms.push_back({static_cast<TubeType>(pose.tubeType), pose.position, pose.rotation});
    }
}

// Paired with OnDisable, which removes the same handler, so a disabled camera does not react to a
// level change.
void CameraController::OnEnable() { EventBus::OnNextLevel->Add(this, &CameraController::OnNextLevel); }

void CameraController::OnDisable() { EventBus::OnNextLevel->Remove(this, &CameraController::OnNextLevel); }

void CameraController::FixedUpdate() {
    // While isReviveCamera is set, the revive tween owns the rig and a follow step would overwrite
    // it; the tween clears the flag when its move ends. StartCamera clears isCameraFollowing so
    // that the start view stays still.
    if (!isReviveCamera && isCameraFollowing) CameraFollow();
}

void CameraController::LateUpdate() {
    engine::render::Camera* gameCamera = camera.get();
    // Copied late in the frame, after the ordinary updates, so the effect camera picks up a field
    // of view changed in this same frame.
    if (auto* effect = effectCamera.get(); effect && gameCamera) effect->SetFieldOfView(gameCamera->fieldOfView());
}

// ---- poses ----

const CameraTubeTransform& CameraController::DefaultCameraTubeTransform() const {
    // Static because the method returns a reference: the empty pose has to outlive the call.
    static const CameraTubeTransform none;
    return cameraTubeTransforms.empty() ? none : cameraTubeTransforms.front();
}

// The first entry with the tube type wins if there are duplicates. A type without an entry gets
// the default pose, so callers need no check.
const CameraTubeTransform& CameraController::GetCameraTubeTransform(TubeType tubeType) const {
    for (const auto& pose : cameraTubeTransforms)
        if (pose.tubeType == tubeType) return pose;
    return DefaultCameraTubeTransform();
}

// Without a racer the camera is treated as being on a Normal tube.
const CameraTubeTransform& CameraController::CurrentPose() const {
    const Controller::CharController* racer = characterController.get();
    return GetCameraTubeTransform(racer ? racer->GetCurrentTubeType() : TubeType::Normal);
}

// Turns the racer's rotation round the tube into a sideways camera shift with a dead zone. With a
// limit of 35 and a divider of 30, a rotation of 30 gives 0 and a rotation of 60 gives 2, with the
// sign kept. The value jumps from 0 to about 1.17 just past the limit, so the follow step eases
// toward it instead of using it directly.
float CameraController::Lateral() const {
    const Controller::CharController* racer = characterController.get();
    const float rot = racer ? racer->currRot : 0.0f;
    return std::fabs(rot) > playerRotationWithoutChangeCameraPositionLimit ? rot / localCameraFollowerRotationDivider
                                                                            : 0.0f;
}

float CameraController::BodyY() const {
    const Controller::CharController* racer = characterController.get();
    const Controller::CharRigidController* body = racer ? racer->charRigidController.get() : nullptr;
    return body ? body->transform().position().y : 0.0f;
}

// ---- set-up and race flow ----

void CameraController::InitCamera() {
    // All three routines write the rig when they resume, so they must be stopped before the start
    // pose is set, or the next step would move it away.
    StopAirFollow();
    StopRoutine(finishRoutine_.value);
    StopLandingFollow();
    engine::Transform& rig = transform();
    rig.SetPosition(startCameraControllerPosition);
    rig.SetLocalEulerAngles(startCameraControllerRotation);
    if (auto* gameCamera = camera.get()) gameCamera->transform().SetLocalEulerAngles(startCameraLocalRotation);
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    // These two values feed Lateral: the width of its dead zone and how strongly rotation shifts
    // the camera beyond it.
    playerRotationWithoutChangeCameraPositionLimit =
        record.IsEnabled ? record.PlayerRotationWithoutChangeCameraPositionLimit : 35.0f;
    localCameraFollowerRotationDivider = record.IsEnabled ? record.LocalCameraFollowerRotationDivider : 30.0f;
    // A landing may have switched the follow step off, and the landing routine stopped above can
    // no longer switch it back on.
    camEnabled = true;
    playerPowerUpOffset = Vector3(0.0f);
    StopCamSpeedParticles();
}

void CameraController::SetCameraTarget(Controller::CharController* charController, engine::Transform* splineFollower) {
    characterController = charController;
    playerSplineFollowerGo = splineFollower;
    const InertiaRotation* inertia = inertiaRotationRotation.get();
    // The swing is set up again only when it holds a different racer, so setting the same target
    // twice does not restart it. A null target leaves the swing with its previous racer.
    if (charController && inertia && inertia->_charController.get() != charController) InitInertia(charController);
}

void CameraController::InitInertia(Controller::CharController* racer) {
    InertiaRotation* inertia = inertiaRotationRotation.get();
    if (!inertia) return;
    Controller::CharRigidController* body = racer ? racer->charRigidController.get() : nullptr;
    // Parts the racer does not have are passed as null instead of skipping the call, so the racer
    // itself is still handed over.
    inertia->Init(racer, body ? &body->transform() : nullptr, racer ? racer->pathFollower.get() : nullptr);
}

// The null test matters: with no target set, a null argument would otherwise count as a match.
bool CameraController::IsCharacterCameraTarget(const Controller::CharController* charController) const {
    return charController != nullptr && characterController.get() == charController;
}

void CameraController::StartCamera() {
    // Turned off before the view is set, so later fixed steps leave the start pose in place.
    isCameraFollowing = false;
    SetLevelStartView();
    ResetFoV();
    ResetFarClipPlane();
}

void CameraController::SetPlayView() {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    // Uses the default pose even if the racer is on another tube type, and jumps to it without
    // easing.
    const CameraTubeTransform& pose = DefaultCameraTubeTransform();
    gameCamera->transform().SetLocalPosition(pose.position);
    gameCamera->transform().SetLocalEulerAngles(pose.rotation);
}

void CameraController::SetLevelStartView() {
    // A tween still running on the camera would pull it out of the start pose on its next update.
    KillCameraTweens();
    cameraTargetYOffset = 0.0f;
    if (auto* gameCamera = camera.get()) {
        const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
        Vector3 position(0.0f, 3.0f, -5.5f);
        Vector3 rotation(27.0f, 0.0f, 0.0f);
        // Position and rotation are overridden separately, so an enabled record may supply one and
        // leave the other at the built-in value.
        if (record.IsEnabled && record.CameraStartPosition) position = *record.CameraStartPosition;
        if (record.IsEnabled && record.CameraStartRotation) rotation = *record.CameraStartRotation;
        // The sideways part comes from the racer's rotation; the x of the record or built-in
        // position is not used.
        gameCamera->transform().SetLocalPosition(Vector3(Lateral(), position.y, position.z));
        gameCamera->transform().SetLocalEulerAngles(rotation);
    }
    if (engine::Transform* coursePoint = playerSplineFollowerGo.get()) {
        transform().SetPosition(coursePoint->position());
        // Only the yaw of the course is taken, so a slope or bank at the start does not tilt the
        // view.
        transform().SetLocalEulerAngles(Vector3(0.0f, coursePoint->localEulerAngles().y, 0.0f));
    }
}

void CameraController::KillCameraTweens() {
    if (auto* gameCamera = camera.get()) engine::tween::Kill(gameCamera->transform());
}

void CameraController::Stop() {
    cameraShakeSeq.Kill();
    // The flag is normally cleared by the callback at the end of the shake, which a stopped
    // sequence no longer reaches.
    cameraIsShaking = false;
    KillCameraTweens();
}

void CameraController::ResetCamera() {
    KillCameraTweens();
    // The targets go back together with the camera, so that later moves toward the target do not
    // head for a pose left over from the last run.
    cameraLocalPositionTarget = cameraLocalPositionCache;
    cameraLocalRotationTarget = cameraLocalRotationCache;
    if (auto* gameCamera = camera.get()) {
        gameCamera->transform().SetLocalPosition(cameraLocalPositionCache);
        gameCamera->transform().SetLocalEulerAngles(cameraLocalRotationCache);
    }
    cameraTargetYOffset = 0.0f;
}

void CameraController::ResetPosition(bool isSmooth) {
    // Stopped for the instant case too: a smooth reset still running would keep writing the
    // position after the jump.
    StopRoutine(resetPositionRoutine_.value);
    if (isSmooth) {
        resetPositionRoutine_.value = StartRoutine(ResetPositionRoutine());
    } else if (auto* gameCamera = camera.get()) {
        gameCamera->transform().SetLocalPosition(DefaultCameraTubeTransform().position);
    }
}

void CameraController::ResetRotation(bool isSmooth) {
    StopRoutine(resetRotationRoutine_.value);
    if (isSmooth) {
        resetRotationRoutine_.value = StartRoutine(ResetRotationRoutine());
    } else if (auto* gameCamera = camera.get()) {
        gameCamera->transform().SetLocalEulerAngles(DefaultCameraTubeTransform().rotation);
    }
}

// Eases to the default pose by blending from the current position with a growing weight. With a
// fixed step of 0.02 s the weight rises by 0.04 a step, so it reaches 1 after about 25 steps, or
// half a second. The end test comes after the write, so the last pass lands on the pose.
engine::Routine CameraController::ResetPositionRoutine() {
    float t = 0.0f;
    while (true) {
        // Looked up again on each pass because the camera may be gone after the wait.
        engine::render::Camera* gameCamera = camera.get();
        if (!gameCamera) co_return;
        engine::Transform& cam = gameCamera->transform();
        cam.SetLocalPosition(engine::Vec::Lerp(cam.localPosition(), DefaultCameraTubeTransform().position, t));
        if (t >= 1.0f) co_return;
        t += 2.0f * engine::Time::fixedDeltaTime();
        co_await engine::WaitForFixedUpdate{};
    }
}

// Works like ResetPositionRoutine but five times faster: with a 0.02 s step the weight grows by
// 0.2, so the turn takes about 0.1 s.
engine::Routine CameraController::ResetRotationRoutine() {
    float t = 0.0f;
    while (true) {
        engine::render::Camera* gameCamera = camera.get();
        if (!gameCamera) co_return;
        engine::Transform& cam = gameCamera->transform();
        cam.SetLocalEulerAngles(LerpAngles(cam.localEulerAngles(), DefaultCameraTubeTransform().rotation, t));
        if (t >= 1.0f) co_return;
        t += 10.0f * engine::Time::fixedDeltaTime();
        co_await engine::WaitForFixedUpdate{};
    }
}

void CameraController::OnNextLevel() {
    // The two instant resets that follow replace the pose this sets. What remains of it is the
    // stopped tweens, the reset targets and the cleared height offset.
    ResetCamera();
    ResetPosition(false);
    ResetRotation(false);
}

void CameraController::GameOverCamera() {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    engine::Transform& cam = gameCamera->transform();
    if (FeatureManager::Configuration().NewVFX.Config().NewVFXEnabled) {
        engine::tween::LocalMove(cam, newFailScreeCamLocalPos, newFailScreenAnimationDuration);
        engine::tween::LocalRotate(cam, newFailScreenCamLocalRot, newFailScreenAnimationDuration);
        return;
    }
    // The move to the fail pose waits for the shake to end, since both write the camera's local
    // position. The callback runs later, so it looks the camera up again.
    ShakeCamera([this] {
        engine::render::Camera* target = camera.get();
        if (!target) return;
        engine::tween::LocalMove(target->transform(), failScreeCamLocalPos, shakeDuration);
        engine::tween::LocalRotate(target->transform(), failScreenCamLocalRot, shakeDuration);
    });
}

void CameraController::SetReviveTween() {
    engine::Transform* coursePoint = playerSplineFollowerGo.get();
    if (!coursePoint) return;
    static const Revive::ReviveRemoveConfig defaults;
    // The built-in defaults stand in when there is no config manager or it holds no revive record,
    // so the pointer is valid from here on.
    const Revive::ReviveRemoveConfig* record = &defaults;
    if (auto* remote = RemoteConfigs::RemoteConfigsManager::Instance())
        if (remote->ReviveRemoveConfig) record = remote->ReviveRemoveConfig.get();

    // The pose is taken now: the racer already stands at its revive distance.
    const Vector3 position = coursePoint->position();
    const Vector3 euler = coursePoint->localEulerAngles();
    engine::Transform& rig = transform();
    auto sequence = engine::tween::Sequence::Create();
    // Linked to this component because the completion callback below uses it.
    sequence.SetTarget(rig).SetLink(*this);
    sequence.AppendInterval(record->DeathCameraDelay);
    // When the move completes, clearing the flag hands the rig back to FixedUpdate. Clearing it
    // earlier would let the follow step fight the tween.
    sequence.Append(engine::tween::Move(rig, position, record->CameraMovementDuration)
                        .SetEase(engine::tween::Ease::OutCubic)
                        .OnComplete([this] { isReviveCamera = false; }));
    // Joined, so it runs alongside the move and not after it. Roll is set to 0 to keep the view
    // level.
    sequence.Join(engine::tween::Rotate(rig, Vector3(euler.x, euler.y, 0.0f), record->CameraMovementDuration));
    // The interstitial after the delay (ShowFsOnDeath) waits for the ads controller.
    sequence.AppendInterval(record->ShowFsDelay);
}

void CameraController::ReviveCamera() {
    StopAirFollow();
    StopLandingFollow();
    // A landing cut short, by the stop above or earlier, can leave the follow step switched off.
    camEnabled = true;
}

void CameraController::FinishJump() {
    StopAirFollow();
    StopLandingFollow();
    const auto& vfx = FeatureManager::Configuration().NewVFX.Config();
    if (vfx.NewVFXEnabled)
        if (auto* fx = Managers::FxManager::Instance()) {
            fx->ShowFxWinFireworks(vfx.FireworkOffsetRight);
            fx->ShowFxWinFireworks(vfx.FireworkOffsetLeft);
            fx->ShowFxWinFireworks(vfx.FireworkOffsetSide);
        }
    // Two finish routines at once would each turn the rig on every step and add up their speeds.
    StopRoutine(finishRoutine_.value);
    finishRoutine_.value = StartRoutine(FinishFollowRoutine());
}

// ---- racer events ----

void CameraController::StopAirFollow() {
    StopRoutine(airRoutine_.value);
    // Cleared here as well because the routine resets it only after its timed part, and it may be
    // stopped before that.
    airFlowAnimated = false;
}

// Leaves camEnabled as it is. If the routine is stopped halfway, the follow step stays off until
// InitCamera, ReviveCamera or a later landing routine switches it on.
void CameraController::StopLandingFollow() { StopRoutine(landingRoutine_.value); }

void CameraController::StartCameraAirFollow() {
    StopLandingFollow();
    StopAirFollow();
    airRoutine_.value = StartRoutine(CameraAirFollowRoutine());
}

void CameraController::CharacterLanded() {
    StopAirFollow();
    // The camera snaps to the default pose and the rig holds still. The follow step comes back
    // when the routine begun by CharacterLandedStartFollow finishes.
    camEnabled = false;
    ResetPosition(false);
    ResetRotation(false);
}

void CameraController::CharacterLandedStartFollow() {
    // FollowCourseYaw measures the turn against this value. An angle left from before the jump
    // would look like a sudden bend, so it starts from where the rig faces now.
    camPrevRot = transform().localEulerAngles();
    StopAirFollow();
    StopLandingFollow();
    landingRoutine_.value = StartRoutine(CharacterLandedTransitionRoutine());
}

void CameraController::ShakeCamera(std::function<void()> onComplete) {
    Shake(shakeCameraValues.duration, shakeCameraValues.strength, shakeCameraValues.vibrato,
          shakeCameraValues.randomness, std::move(onComplete));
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
    // The caller's callback runs before the flag is cleared, so inside it the camera still counts
    // as shaking.
    auto completion = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        cameraIsShaking = false;
    };
    // The previous shake is dropped first, because two of them would write the same local
    // position.
    cameraShakeSeq.Pause();
    cameraShakeSeq.Kill();
    cameraIsShaking = true;
    engine::Transform& cam = gameCamera->transform();
    cameraShakeSeq = engine::tween::Sequence::Create();
    cameraShakeSeq.SetTarget(cam).SetLink(*this);
    cameraShakeSeq.Append(engine::tween::ShakePosition(cam, duration, strength, vibrato, randomness, false, true));
    // Brings the camera back to its target pose after the shake. The completion comes after this
    // move, so a shake of 0.5 s reports its end after 0.75 s.
    cameraShakeSeq.Append(engine::tween::LocalMove(cam, cameraLocalPositionTarget, 0.25f));
    cameraShakeSeq.AppendCallback(std::move(completion));
}

void CameraController::SetPowerUpOffset(bool enable) {
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    // Zero when switched off or when the record has no offset, so users can add it without a
    // check. The follow step adds it to the camera's local target, the landing routine to the
    // rig's position.
    playerPowerUpOffset = enable && record.PowerUpOffsetPosition ? Vector3(*record.PowerUpOffsetPosition) : Vector3(0.0f);
}

// ---- views, field of view and effects ----

void CameraController::SetCameraActive(bool isActive) {
    if (auto* gameCamera = camera.get()) gameCamera->SetEnabled(isActive);
}

void CameraController::SetFoV(float fov) {
    // Switched off first so the adjustment does not keep control of the lens while a fixed value
    // is wanted.
    if (auto* adjustment = cameraFOVAdjustment.get()) adjustment->SetEnabled(false);
    if (auto* gameCamera = camera.get()) gameCamera->SetFieldOfView(fov);
}

void CameraController::ResetFoV() {
    CameraFOVAdjustment* adjustment = cameraFOVAdjustment.get();
    // In sliding mode the adjustment is not switched on and the field of view stored in Awake is
    // restored directly.
    if (adjustment && !FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled) {
        adjustment->SetEnabled(true);
        return;
    }
    if (auto* gameCamera = camera.get()) gameCamera->SetFieldOfView(defaultFoV);
}

void CameraController::SetFarClipPlane(float distance) {
    if (auto* gameCamera = camera.get()) gameCamera->SetFarClipPlane(distance);
}

void CameraController::ResetFarClipPlane() { SetFarClipPlane(defaultFarClipPlane); }

void CameraController::Slide(float from, float to) {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    KillCameraTweens();
    engine::Transform& cam = gameCamera->transform();
    // Read after the tweens are stopped. Only x is animated; height and depth stay as they are at
    // this moment.
    const Vector3 p = cam.localPosition();
    cam.SetLocalPosition(Vector3(from, p.y, p.z));
    engine::tween::LocalMove(cam, Vector3(to, p.y, p.z), slideAnimationDuration).SetEase(engine::tween::Ease::OutExpo);
}

void CameraController::SlideInLeft() {
    const engine::render::Camera* gameCamera = camera.get();
    // Starts one slide distance to the positive side of the current x and ends at 0. With a
    // distance of 10 and the camera at 0, it jumps to 10 and glides back. SlideInRight mirrors
    // this.
    if (gameCamera) Slide(gameCamera->transform().localPosition().x + slideAnimationDistance, 0.0f);
}

void CameraController::SlideInRight() {
    const engine::render::Camera* gameCamera = camera.get();
    if (gameCamera) Slide(gameCamera->transform().localPosition().x - slideAnimationDistance, 0.0f);
}

void CameraController::SlideOutRight() {
    const engine::render::Camera* gameCamera = camera.get();
    // The end point is absolute, not relative to the current x, so repeating the call does not
    // carry the camera further out.
    if (gameCamera) Slide(gameCamera->transform().localPosition().x, slideAnimationDistance);
}

void CameraController::SlideOutLeft() {
    const engine::render::Camera* gameCamera = camera.get();
    if (gameCamera) Slide(gameCamera->transform().localPosition().x, -slideAnimationDistance);
}

void CameraController::SetFX(engine::render::ParticleSystem* fx, bool enable) {
    // An effect that is already playing is left alone, so repeated enabling does not restart it.
    // Disabling goes through whether it plays or not.
    if (!fx || (enable && fx->isPlaying())) return;
    if (enable)
        fx->Play(true);
    else
        fx->Stop(true);
}

void CameraController::CamSpeedParticles() {
    if (FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled) return;
    if (auto* fx = speedFx.get()) fx->Play(true);
}

void CameraController::StopCamSpeedParticles() {
    if (FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled) return;
    if (auto* fx = speedFx.get()) fx->Stop(true);
}

std::vector<engine::render::ParticleSystem*> CameraController::GetFxParticles(engine::render::ParticleSystem* fx) const {
    std::vector<engine::render::ParticleSystem*> particles;
    // A null effect yields an empty list, so the result can be looped over without a check.
    if (!fx) return particles;
    for (auto* system : fx->GetComponentsInChildren<engine::render::ParticleSystem>(false)) particles.push_back(system);
    return particles;
}

float CameraController::DistanceFromCamera(const engine::Transform& target) const {
    // Measured from the rig, not from the camera with its local offset.
    return engine::Vec::Distance(transform().position(), target.position());
}

// ---- the follow step ----

void CameraController::CameraFollow() {
    if (!camEnabled) return;
    Controller::CharController* racer = characterController.get();
    // Off the tube the course point is not what the view should track: the air routine follows the
    // racer's body there.
    if (!racer || racer->CharacterStatus() != Controller::CharacterStatus::OnTube ||
        !racer->gameObject().activeInHierarchy())
        return;
    engine::Transform* coursePoint = playerSplineFollowerGo.get();
    if (!coursePoint) return;
    // The order counts: this sets the targets that the last two calls ease toward, and the height
    // offset must be updated before the rig is placed with it.
    SetControllerPosition();
    SetCameraTargetYOffset(CurrentPose(), *coursePoint);
    transform().SetPosition(coursePoint->position() + cameraTargetYOffset * engine::Vec::up);
    SetControllerRotation();
    SetCameraLocalPosition();
    SetCameraLocalRotation();
}

void CameraController::SetControllerPosition() {
    const CameraTubeTransform& pose = CurrentPose();
    cameraLocalPositionTarget = pose.position + playerPowerUpOffset;
    cameraLocalRotationTarget = pose.rotation;
}

void CameraController::SetCameraTargetYOffset(const CameraTubeTransform& pose, const engine::Transform& coursePoint) {
    // In a closed tube the rig is lifted by the height gap between course point and body, up to
    // MaxCameraYOffset. The gap is absolute: heights of 10 and 12 give a lift of 2 whichever is
    // higher. Other tube types aim for 0, so the lift fades out after leaving the tube.
    const float h = pose.tubeType == TubeType::Closed
                        ? std::min(std::fabs(coursePoint.position().y - BodyY()), MaxCameraYOffset)
                        : 0.0f;
    cameraTargetYOffset = Mathf::Lerp(cameraTargetYOffset, h, camXFollowReaction * engine::Time::fixedDeltaTime());
}

void CameraController::SetControllerRotation() {
    if (engine::Transform* coursePoint = playerSplineFollowerGo.get()) FollowCourseYaw(*coursePoint);
}

// Turns the rig toward the course yaw plus a lead in the direction of the bend. The smoothed turn
// per step, divided by camDriftK times the step time, is the lead in degrees: a steady turn of 1
// degree per 0.02 s step with camDriftK at 5 gives 1 / (5 * 0.02) = 10 degrees. It expects one
// call per fixed step, since it compares with the angles of the previous call.
void CameraController::FollowCourseYaw(const engine::Transform& coursePoint) {
    const float dt = engine::Time::fixedDeltaTime();
    const Vector3 e = coursePoint.localEulerAngles();
    const float rate = camSmoothDeltaRotSpeed * dt;
    camSmoothDeltaRot.x = Mathf::LerpAngle(camSmoothDeltaRot.x, e.x - camPrevRot.x, rate);
    camSmoothDeltaRot.y = Mathf::LerpAngle(camSmoothDeltaRot.y, e.y - camPrevRot.y, rate);
    camSmoothDeltaRot.z = Mathf::LerpAngle(camSmoothDeltaRot.z, -camPrevRot.z, rate);
    engine::Transform& rig = transform();
    const float yaw = Mathf::LerpAngle(rig.localEulerAngles().y, e.y + camSmoothDeltaRot.y / (camDriftK * dt),
                                       cameraSmoothFollowRot * dt);
    // Pitch and roll are held at 0, so the rig stays level on slopes and banks.
    rig.SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    // Stored last, after the differences above have used the old value. Roll is stored as 0, which
    // lets the smoothed roll fade out.
    camPrevRot = Vector3(e.x, e.y, 0.0f);
}

void CameraController::SetCameraLocalPosition() {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    engine::Transform& cam = gameCamera->transform();
    const float t = camXFollowReaction * engine::Time::fixedDeltaTime();
    const Vector3 p = cam.localPosition();
    // The x target is the racer's sideways shift and replaces the x of the pose; height and depth
    // come from the pose.
    cam.SetLocalPosition(Vector3(Mathf::Lerp(p.x, Lateral(), t), Mathf::Lerp(p.y, cameraLocalPositionTarget.y, t),
                                 Mathf::Lerp(p.z, cameraLocalPositionTarget.z, t)));
}

void CameraController::SetCameraLocalRotation() {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    engine::Transform& cam = gameCamera->transform();
    const float t = camXFollowReaction * engine::Time::fixedDeltaTime();
    // Only the pitch of the pose is used, and yaw and roll ease back to 0. This also undoes any
    // turn another view has left on the camera.
    cam.SetLocalEulerAngles(LerpAngles(cam.localEulerAngles(), Vector3(cameraLocalRotationTarget.x, 0.0f, 0.0f), t));
}

// Unlike the follow step, this keeps the x of the target and adds the sideways shift to it on
// request. The landing routine asks for the shift; the air routine does not.
void CameraController::LerpCameraLocalPosition(float lerp, bool withXPosition) {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    engine::Transform& cam = gameCamera->transform();
    const Vector3 target(cameraLocalPositionTarget.x + (withXPosition ? Lateral() : 0.0f), cameraLocalPositionTarget.y,
                         cameraLocalPositionTarget.z);
    cam.SetLocalPosition(engine::Vec::Lerp(cam.localPosition(), target, lerp));
}

void CameraController::LerpCameraLocalRotation(float lerp) {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    engine::Transform& cam = gameCamera->transform();
    cam.SetLocalEulerAngles(LerpAngles(cam.localEulerAngles(), cameraLocalRotationTarget, lerp));
}

// Sets the targets without moving the camera and without the power-up offset.
// ForceUpdateCameraLocalState applies whatever the targets hold, so call this first when the tube
// type has changed.
void CameraController::ForceUpdateCameraTargets() {
    const CameraTubeTransform& pose = CurrentPose();
    cameraLocalPositionTarget = pose.position;
    cameraLocalRotationTarget = pose.rotation;
}

void CameraController::ForceUpdateCameraLocalState() {
    engine::render::Camera* gameCamera = camera.get();
    if (!gameCamera) return;
    const Controller::CharController* racer = characterController.get();
    const float rot = racer ? racer->currRot : 0.0f;
    engine::Transform& cam = gameCamera->transform();
    // Maps the rotation to a shift between -1 and 1 with no dead zone, unlike Lateral. With a
    // limit of 40, a rotation of -20 gives -0.5 and one of 60 is capped to 1.
    cam.SetLocalPosition(Vector3(Mathf::Clamp(rot, -localRotationLimit, localRotationLimit) / localRotationLimit,
                                 cameraLocalPositionTarget.y, cameraLocalPositionTarget.z));
    const Vector3 e = cam.localEulerAngles();
    cam.SetLocalEulerAngles(Vector3(cameraLocalRotationTarget.x, e.y, e.z));
}

// ---- the step-by-step views ----

engine::Routine CameraController::CameraAirFollowRoutine() {
    const Cameras::CameraPositionRemoteConfig& record = Controller::RacerRecords::Camera();
    cameraLocalPositionTarget =
        record.IsEnabled && record.CameraAirPosition ? Vector3(*record.CameraAirPosition) : airPosition;
    cameraLocalRotationTarget =
        record.IsEnabled && record.CameraAirRotation ? Vector3(*record.CameraAirRotation) : airRotation;
    const Vector3 rise(0.0f, record.IsEnabled ? record.AirDeltaPosY : 1.4f, 0.0f);
    const float duration = record.IsEnabled ? record.CameraAirTransitionDuration : 2.5f;
    const Controller::CharController* racer = characterController.get();
    // Held as a Ref and checked after each wait, because the body can disappear while the routine
    // sleeps.
    engine::Ref<engine::Transform> tracked;
    if (racer)
        if (auto* body = racer->charRigidController.get()) tracked = &body->transform();
    const float start = engine::Time::time();
    float elapsed = 0.0f;
    airFlowAnimated = true;
    engine::Transform& rig = transform();

    // First part: ease from the present view to the air view until the time is up or the game is
    // no longer started. Each blend begins at the current pose, so the approach speeds up: at 1.25
    // s of 2.5 s a single step closes half of the remaining gap.
    while (duration > elapsed && *GameManager::GameStarted) {
        engine::Transform* body = tracked.get();
        if (!body) co_return;
        elapsed = engine::Time::time() - start;
        const float t = elapsed / duration;
        rig.SetPosition(engine::Vec::Lerp(rig.position(), body->position() + rise, t));
        rig.SetLocalEulerAngles(
            Vector3(0.0f, Mathf::LerpAngle(rig.localEulerAngles().y, body->localEulerAngles().y, t), 0.0f));
        LerpCameraLocalPosition(t, false);
        LerpCameraLocalRotation(t);
        co_await engine::WaitForFixedUpdate{};
    }
    airFlowAnimated = false;
    // The timed part may end early, short of its goal, so the local position is set outright and
    // centred.
    if (auto* gameCamera = camera.get())
        gameCamera->transform().SetLocalPosition(
            Vector3(0.0f, cameraLocalPositionTarget.y, cameraLocalPositionTarget.z));
    // Second part: the rig stays locked to the body without easing. It does not end while the body
    // exists, so leaving the air view depends on StopAirFollow.
    while (true) {
        engine::Transform* body = tracked.get();
        if (!body) co_return;
        rig.SetPosition(body->position() + rise);
        rig.SetLocalEulerAngles(Vector3(0.0f, body->localEulerAngles().y, 0.0f));
        LerpCameraLocalRotation(camXFollowReaction * engine::Time::fixedDeltaTime());
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine CameraController::CharacterLandedTransitionRoutine() {
    float elapsed = 0.0f;
    const float start = engine::Time::time();
    // Keeps the follow step from writing the same transforms while the transition runs.
    camEnabled = false;
    const float duration = Controller::RacerRecords::Camera().CameraLandingDuration;
    engine::Transform& rig = transform();
    while (true) {
        // Tests the time from the previous pass, so one pass with a weight of 1 or more still runs
        // before the end. A duration of 0 leaves here at once, before the division below.
        if (!(duration > elapsed)) {
            camEnabled = true;
            // Follows at once so that this step does not pass without a camera update.
            CameraFollow();
            co_return;
        }
        elapsed = engine::Time::time() - start;
        const float t = elapsed / duration;
        engine::Transform* coursePoint = playerSplineFollowerGo.get();
        if (!coursePoint) {
            camEnabled = true;
            co_return;
        }
        // Read on each pass because the racer may enter another tube type during the transition.
        const CameraTubeTransform& pose = CurrentPose();
        cameraLocalPositionTarget = pose.position;
        cameraLocalRotationTarget = pose.rotation;
        const Vector3 c = coursePoint->position();
        // Same lift as in SetCameraTargetYOffset, but the power-up height counts toward the gap,
        // because here the offset raises the rig itself.
        const float h = pose.tubeType == TubeType::Closed
                            ? std::min(std::fabs(c.y + playerPowerUpOffset.y - BodyY()), MaxCameraYOffset)
                            : 0.0f;
        cameraTargetYOffset = Mathf::Lerp(cameraTargetYOffset, h, t);
        rig.SetPosition(
            engine::Vec::Lerp(rig.position(), c + playerPowerUpOffset + cameraTargetYOffset * engine::Vec::up, t));
        FollowCourseYaw(*coursePoint);
        LerpCameraLocalPosition(t, true);
        LerpCameraLocalRotation(t);
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine CameraController::FinishFollowRoutine() {
    float t = 0.0f;
    constexpr float duration = 3.0f;
    const float start = engine::Time::time();
    constexpr float sideOffset = -1.5f;
    Vector3 lookPoint(0.0f);
    // Drawn once per finish so the orbit turns steadily, in degrees per second: at 20 a full turn
    // takes 18 s, and 36 s at the half speed of the second part.
    const float turnSpeed = static_cast<float>(engine::Random::Range(20, 30));
    const Controller::CharController* racer = characterController.get();
    engine::Ref<engine::Transform> tracked;
    if (racer)
        if (auto* body = racer->charRigidController.get()) tracked = &body->transform();
    engine::Transform& rig = transform();

    // For three seconds the centre of the orbit slides onto the body while the rig already turns.
    while (t < 1.0f) {
        engine::Transform* body = tracked.get();
        if (!body) co_return;
        const float dt = engine::Time::fixedDeltaTime();
        t = (engine::Time::time() - start) / duration;
        rig.SetPosition(engine::Vec::Lerp(rig.position(), body->position(), t));
        const Vector3 e = rig.localEulerAngles();
        rig.SetLocalEulerAngles(Vector3(e.x, e.y - turnSpeed * dt, e.z));
        lookPoint = body->position() - 0.5f * body->forward();
        // Aimed after the rig has moved and turned; aiming earlier would leave the view one step
        // behind.
        if (auto* gameCamera = camera.get()) gameCamera->transform().LookAt(lookPoint);
        co_await engine::WaitForFixedUpdate{};
    }
    // Then the rig sits on the body and keeps circling at half speed until the routine is stopped
    // or the body is gone.
    while (true) {
        engine::Transform* body = tracked.get();
        if (!body) co_return;
        const float dt = engine::Time::fixedDeltaTime();
        const Vector3 e = rig.localEulerAngles();
        rig.SetLocalEulerAngles(Vector3(e.x, e.y - turnSpeed * dt / 2.0f, e.z));
        rig.SetPosition(body->position());
        const Vector3 p = rig.position();
        const Vector3 right = rig.right();
        // The aim moves from the body to a point 1.5 units against the rig's right axis: with the
        // rig at x 10 and right along x, it is 8.5. Height is set at once, while x and z close 8
        // percent of the gap per 0.02 s step, starting from the last point of the first part, so
        // the view does not jump sideways.
        lookPoint.y = p.y + right.y * sideOffset;
        lookPoint.x = Mathf::Lerp(lookPoint.x, p.x + right.x * sideOffset, 4.0f * dt);
        lookPoint.z = Mathf::Lerp(lookPoint.z, p.z + right.z * sideOffset, 4.0f * dt);
        if (auto* gameCamera = camera.get()) gameCamera->transform().LookAt(lookPoint);
        co_await engine::WaitForFixedUpdate{};
    }
}
