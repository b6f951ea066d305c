/*
 * Swings a rig's local yaw by the turn rate of a watched transform. Init captures the rig's rest
 * pose and the references, and LateUpdate then measures the yaw change, smooths it twice and
 * writes the result back around that rest pose. The smoothing values come from the configuration
 * of the tube the path follower is on. Apply, or another source of defaultRotationConfig, must
 * come before Init, which otherwise disables the component.
 */
#include "racers/camera/InertiaRotation.h"

#include <cmath>
#include <string>

#include "core/EventBus.h"
#include "core/utils/DataFile.h"
#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"

using engine::Mathf;

namespace {

const char* TubeTypeName(TubeType type) {
    switch (type) {
        case TubeType::Normal: return "Normal";
        case TubeType::Closed: return "Closed";
        case TubeType::Downward: return "Downward";
        case TubeType::Cut: return "Cut";
    }
    return "Unknown";
}

}  // namespace

InertiaRotationSettings InertiaRotationSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<InertiaRotationSettings>("InertiaRotationSettings", DataFile);
}

void InertiaRotation::Apply(const InertiaRotationSettings& settings) {
    // The settings are copied into shared constant objects, so later changes to the passed record
    // have no effect here until Apply runs again.
    defaultRotationConfig = std::make_shared<const IntertiaRotationConfig>(settings.defaultRotationConfig);
    _configs.clear();
    for (const auto& config : settings.configs) _configs.push_back(std::make_shared<const IntertiaRotationConfig>(config));
    BuildConfigsMap();
}

void InertiaRotation::Awake() {
    EventBus::OnGameCompleted->Add(this, &InertiaRotation::OnGameCompleted);
    // Covers configurations placed in _configs without going through Apply, which rebuilds the map
    // itself.
    BuildConfigsMap();
}

void InertiaRotation::OnDestroy() { EventBus::OnGameCompleted->Remove(this, &InertiaRotation::OnGameCompleted); }

void InertiaRotation::BuildConfigsMap() {
    _configsMap.clear();
    // A later entry for the same tube type replaces an earlier one.
    for (const auto& config : _configs)
        if (config) _configsMap[config->TubeType] = config;
}

// Looks for the current tube's entry first, then the default, then fallback_, logging an error on
// the last step. The reference may point into an object that Apply replaces, so do not keep it
// across a call to Apply.
const IntertiaRotationConfig& InertiaRotation::GetCurrentConfig() const {
    const PathFollower* follower = _pathFollower.get();
    const TubeSceneController* tube = follower ? follower->CurrentSpline() : nullptr;
    if (!tube) {
        if (defaultRotationConfig) return *defaultRotationConfig;
        engine::Log::Error("CameraInertia: defaultRotationConfig is not assigned!", gameObject().name());
        return fallback_;
    }
    if (auto it = _configsMap.find(tube->TubeType); it != _configsMap.end()) return *it->second;
    if (defaultRotationConfig) return *defaultRotationConfig;
    engine::Log::Error(engine::system::Format(
                           "CameraInertia: Configuration for TubeType {0} not found and defaultRotationConfig is null!",
                           std::string(TubeTypeName(tube->TubeType))),
                       gameObject().name());
    return fallback_;
}

void InertiaRotation::Disable(std::string_view error) {
    engine::Log::Error(error, gameObject().name());
    SetEnabled(false);
}

void InertiaRotation::Init(Controller::CharController* charController, engine::Transform* target,
                           PathFollower* pathFollower) {
    _charController = charController;
    _target = target;
    _pathFollower = pathFollower;
    if (!charController) return Disable("CameraInertia: CharController is null in Init! Disabling script.");
    if (!target) return Disable("CameraInertia: Target is null in Init! Disabling script.");
    // A missing follower is tolerated, unlike the other arguments: GetCurrentConfig then finds no
    // tube and returns the default configuration.
    if (!pathFollower)
        engine::Log::Warning("CameraInertia: PathFollower is null in Init. Will use default config only.",
                             gameObject().name());
    engine::Transform* pivot = rig.get();
    if (!pivot) return Disable("CameraInertia: Rig Transform is not assigned in the Inspector! Disabling script.");
    if (!defaultRotationConfig)
        return Disable("CameraInertia: defaultRotationConfig is not assigned in the Inspector! Disabling script.");

    // Starting from the target's present yaw keeps the first measured turn from including its
    // whole heading. The rig's present local angles become the rest pose that the swing is added
    // to and that OnGameCompleted restores.
    _lastTargetYaw = target->eulerAngles().y;
    const engine::Vector3 local = pivot->localEulerAngles();
    _initialLocalXRotation = local.x;
    _baseLocalYaw = local.y;
    _initialLocalZRotation = local.z;
    _angularVelocityY = 0.0f;
    _isTargetCurrentlyTurning = false;
    _orbitalLocalYaw = _baseLocalYaw;
    _smoothedTurnOffset = 0.0f;
    _turnOffsetVelocity = 0.0f;
    ApplyLocalRotation();
    SetEnabled(true);
}

void InertiaRotation::ApplyLocalRotation() {
    if (engine::Transform* pivot = rig.get())
        pivot->SetLocalEulerAngles(engine::Vector3(_initialLocalXRotation, _orbitalLocalYaw, _initialLocalZRotation));
}

// Snaps the rig back to its rest yaw. Both smoothing velocities are cleared too, as a leftover
// velocity would carry the rig away from that yaw on the next update.
void InertiaRotation::OnGameCompleted() {
    _smoothedTurnOffset = 0.0f;
    _turnOffsetVelocity = 0.0f;
    _angularVelocityY = 0.0f;
    _orbitalLocalYaw = _baseLocalYaw;
    ApplyLocalRotation();
}

void InertiaRotation::LateUpdate() {
    const Controller::CharController* racer = _charController.get();
    const engine::Transform* target = _target.get();
    if (!racer || !target || !rig) return;
    const float dt = engine::Time::deltaTime();
    const IntertiaRotationConfig& config = GetCurrentConfig();
    if (*GameManager::GameStarted) {
        const float yaw = target->eulerAngles().y;
        // DeltaAngle takes the short way round, so a yaw going from 359 to 1 counts as a turn of 2
        // degrees, not -358. The dead zone is therefore compared with degrees per frame, not per
        // second.
        const float d = Mathf::DeltaAngle(_lastTargetYaw, yaw);
        _lastTargetYaw = yaw;
        const bool turning = std::fabs(d) > config.turnDetectionDeadzone;
        _isTargetCurrentlyTurning = turning;
        float raw = 0.0f;
        // Off the tube, raw stays 0, so the swing settles back to rest, and the rig's yaw velocity
        // is damped as well to shed momentum from the last turn.
        if (racer->CharacterStatus() != Controller::CharacterStatus::OnTube)
            _angularVelocityY = Mathf::Lerp(_angularVelocityY, 0.0f, Mathf::Clamp01(dt * config.directFollowDampFactor));
        else if (turning && dt > 0.0f)
            raw = d / dt * config.localTurnStrengthFactor;
        // Smoothing has two stages: the offset chases the raw value over reactionSmoothTime, then
        // the rig's yaw chases rest yaw plus offset over followSmoothTime. Each stage needs its
        // own velocity field, carried between frames.
        _smoothedTurnOffset =
            Mathf::SmoothDampAngle(_smoothedTurnOffset, raw, _turnOffsetVelocity, config.reactionSmoothTime, dt);
        _orbitalLocalYaw = Mathf::SmoothDampAngle(_orbitalLocalYaw, _smoothedTurnOffset + _baseLocalYaw,
                                                  _angularVelocityY, config.followSmoothTime, dt);
    } else {
        _isTargetCurrentlyTurning = false;
        // Before the race starts, only the offset eases towards zero; _orbitalLocalYaw is left
        // alone, so the rig holds its current yaw.
        _smoothedTurnOffset =
            Mathf::SmoothDampAngle(_smoothedTurnOffset, 0.0f, _turnOffsetVelocity, config.reactionSmoothTime, dt);
    }
    ApplyLocalRotation();
}
