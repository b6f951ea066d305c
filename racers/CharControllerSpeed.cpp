// Speed of a racer: the composed follow speed, boosts, pushes, brakes and slow-downs.
#include <algorithm>

#include "core/EventBus.h"
#include "core/pools/NewVFXManager.h"
#include "course/ICollectable.h"
#include "course/ILevelSettingProvider.h"
#include "course/LevelManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"
#include "racers/SpeedController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/FovManger.h"

namespace Controller {

namespace {

// Returns a reference, so the fallback is a static object: a local one would be gone by the time
// the caller read its curve and duration.
const LevelSetting& CurrentLevelSetting() {
    static const LevelSetting none;
    auto* level = LevelManager::Instance();
    if (level && level->LevelSettingsProvider) return level->LevelSettingsProvider->LevelSetting();
    engine::Log::Warning("CharController: no level settings provider; the boost has no strength.");
    return none;
}

}  // namespace

float CharController::GetCurrentTotalSpeed() const {
    float s = followSpeed + DefaultSpeed + CurrentControlWaterSpeed + raceSpeed + deltaIteractionSpeed + difficultySpeed;
    s = std::max(s, 5.0f);
    if (SharkModeEnabled) {
        s *= RacerRecords::General().SharkBaseSpeed;
    }
    return s * speedMultiplier;
}

float CharController::CurrentSpeed() const {
    if (IsNewSpeedControlEnabled()) return _speedController->CurrentSpeed();
    return GetCurrentTotalSpeed();
}

// The argument is the temporary part from a boost, push or brake, not a whole speed. It replaces
// the previous part rather than adding to it, and 0 removes it. The part is kept even when there
// is no follower to receive the total.
void CharController::SetSpeed(float deltaSpeed) {
    deltaIteractionSpeed = deltaSpeed;
    if (auto* follower = pathFollower.get()) follower->SetSpeed(GetCurrentTotalSpeed());
}

void CharController::SetRaceSpeed(float speedValue) {
    if (speedValue == raceSpeed) return;
    raceSpeed = speedValue;
    if (auto* follower = pathFollower.get()) follower->SetSpeed(GetCurrentTotalSpeed());
}

// Going through SetSpeed(0) pushes the new total to the follower but also drops the current boost
// or brake part. With the curve model, a running speed change writes that part again on its next
// frame.
void CharController::SetDefaultSpeed(float speed) {
    DefaultSpeed = speed;
    SetSpeed(0.0f);
}

// Bypasses the composed parts and stores nothing, so the next SetSpeed(), or SetRaceSpeed() with a
// new value, overwrites what was sent here.
void CharController::SetSpeedAbsolute(float speed) {
    if (!IsNewSpeedControlEnabled()) return;
    if (auto* follower = pathFollower.get()) follower->SetSpeed(speed);
}

// Only the follower gets the other racer's total. This racer's own parts stay as they are and take
// over again at its next speed update.
void CharController::CopySpeed(const CharController& souceChar) {
    if (auto* follower = pathFollower.get()) follower->SetSpeed(souceChar.GetCurrentTotalSpeed());
}

bool CharController::IsSpeedChanging() const { return speedChangeRoutine_.value.IsRunning(); }

// A stopped routine does not reach its last lines, so neither its SetSpeed(0) nor its callback
// runs. Whoever stops a change without starting another must do that clean-up, as
// ForceStopBoosting() and Slow() do.
void CharController::StopSpeedChange() {
    if (speedChangeRoutine_.value.IsRunning()) StopRoutine(speedChangeRoutine_.value);
    speedChangeRoutine_.value = {};
}

void CharController::StartSpeedChange(float duration, float maxAcc, const engine::anim::AnimationCurve& curve,
                                      bool speedUp, AccelerationCallback callback) {
    StopSpeedChange();
    speedChangeRoutine_.value = StartRoutine(AccelerationRoutine(duration, maxAcc, curve, speedUp, std::move(callback)));
}

// The curve is taken by value because the routine runs on after the caller's reference may have
// ended. With the slope model the speed controller gets one impulse and the loop merely times the
// duration; otherwise the loop writes the speed part each frame.
engine::Routine CharController::AccelerationRoutine(float duration, float maxAcc, engine::anim::AnimationCurve curve,
                                                    bool speedUp, AccelerationCallback callback) {
    const bool slopeModel = IsNewSpeedControlEnabled();
    if (slopeModel) {
        if (speedUp)
            _speedController->ApplyInstantAcceleration();
        else
            _speedController->ApplyInstantBraking();
    }
    const float start = engine::Time::time();
    while (true) {
        // A duration of 0 or less is over at once rather than dividing by zero.
        const float t = duration > 0.0f ? (engine::Time::time() - start) / duration : 1.0f;
        // With a duration of 2 and maxAcc of 10, half a second in gives t = 0.25; a curve value of
        // 0.6 there adds 6. As t is tested after the frame wait, the end value is held for one
        // frame, even with a duration of 0.
        if (!slopeModel) SetSpeed(curve.Evaluate(t) * maxAcc);
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    SetSpeed(0.0f);
    if (callback) callback();
}

// The checks come before Collect(), so a booster touched in the air or by a dead racer is not used
// up.
void CharController::Boost(ICollectable* boosterCollectable, float duration, bool useVFX, bool isStartBoost) {
    if (!CharacterAlive || characterStatus != CharacterStatus::OnTube) return;
    if (auto* visual = charVisualController.get()) visual->BoostAnimation();
    if (boosterCollectable) boosterCollectable->Collect();
    CharacterInteractionStatus(CharInteractionStatus::Boosting);
    StopSpeedChange();

    const LevelSetting& setting = CurrentLevelSetting();
    // A negative duration asks for the level's own: BoosterTriggered() passes -1. A booster tube
    // passes the largest float instead, which in practice lasts until something stops it.
    const float boostDuration = duration < 0.0f ? setting.AccelerationDuration : duration;
    StartSpeedChange(boostDuration, setting.MaxAcceleration, setting.AccelerationCurve, true,
                     [this] { BoostingFinished(); });

    if (IsPlayer()) {
        if (auto* player = PlayerController::Instance()) player->Boost();
        if (NewVFXManager::CameraShake())
            if (auto* camera = CameraController::Instance())
                camera->ShakeCameraOnBoost(duration, 0.25f, 10, 0.0f, nullptr);
        FovManger::Animate(AnimatedFOVType::Speed_Boost);
    }
    if (auto* body = charRigidController.get()) body->StopBumpTrail();
    // BoostingFinished() switches the trails off under the same speed model condition, so the two
    // must be changed together.
    if (useVFX && !IsNewSpeedControlEnabled()) SetBoosterTrails(true);
    if (isStartBoost) StartBoostSucceed.Raise();
}

// Clears the status and the visuals only. The speed part and the routine are left alone, so a
// caller ending a boost early has to stop those itself.
void CharController::BoostingFinished() {
    CharacterInteractionStatus(CharInteractionStatus::Normal);
    if (auto* visual = charVisualController.get()) {
        if (characterStatus == CharacterStatus::OnTube)
            visual->StopBoostAnimation();
        else
            visual->StopBoostAnimationInAir();
    }
    if (!IsNewSpeedControlEnabled()) SetBoosterTrails(false);
    if (auto* body = charRigidController.get()) body->StopBumpTrail();
    if (IsPlayer() && characterStatus == CharacterStatus::OnTube) FovManger::Stop();
}

void CharController::ForceStopBoosting() {
    StopSpeedChange();
    SetSpeed(0.0f);
    lockSpeed = false;
    BoostingFinished();
}

// The status is not set to Boosting, so a bump or brake during the wave replaces the speed change
// without going through BoostingFinished().
void CharController::WavePowerUpBoost(const engine::anim::AnimationCurve& curve, float duration, float maxAcc) {
    StopSpeedChange();
    StartSpeedChange(duration, maxAcc, curve, true, [this] {
        if (auto* visual = charVisualController.get()) visual->StopBoostAnimation();
    });
}

// bumperChar and lastBumpedTime belong together: FollowSplineUpdate() forgets the bumper once more
// than a second has passed. A null bumper is accepted and raises no event.
void CharController::Accelerate(CharController* BumperChar) {
    bumperChar = BumperChar;
    lastBumpedTime = engine::Time::time();
    if (charInteractionStatus == CharInteractionStatus::Boosting) BoostingFinished();
    CharacterInteractionStatus(CharInteractionStatus::BumpedForward);
    if (BumperChar && BumperChar->IsPlayer()) EventBus::OnBump->Raise(CharInteractionStatus::BumpedForward);
    StopSpeedChange();

    static const engine::anim::AnimationCurve flat;
    const CharsIteractionManager* tuning = CharsIteractionManager::Instance();
    // On a locked speed the push keeps its status, trail and duration but adds no speed.
    const float maxAcc = tuning && !lockSpeed ? tuning->MaxAcceleration : 0.0f;
    StartSpeedChange(tuning ? tuning->AccelerationDuration : 0.0f, maxAcc, tuning ? tuning->AccelerationCurve : flat,
                     true, [this] {
                         CharacterInteractionStatus(CharInteractionStatus::Normal);
                         if (auto* body = charRigidController.get()) body->StopBumpTrail();
                     });
    // Has to come after BoostingFinished() above, which stops this trail.
    if (auto* body = charRigidController.get()) body->StartBumpTrail();
}

// A real brake also takes control away for 0.3 seconds and marks the racer as BumpedBackward until
// the change ends. Otherwise only the speed changes, and the status is left alone unless a boost
// was cut short.
void CharController::Brake(bool realBrake, float brakeMultiply, float durMultiply) {
    if (charInteractionStatus == CharInteractionStatus::Boosting) BoostingFinished();
    if (auto* body = charRigidController.get()) body->StopBumpTrail();
    if (realBrake) {
        InvokeDisableControl();
        EnableControlTimer(0.3f);
    }
    StopSpeedChange();

    static const engine::anim::AnimationCurve flat;
    const CharsIteractionManager* tuning = CharsIteractionManager::Instance();
    AccelerationCallback done;
    if (realBrake) done = [this] { CharacterInteractionStatus(CharInteractionStatus::Normal); };
    // Nothing here negates the value, so the slowing sign must come from the curve or from
    // MaxBraking. A magnitude of 2 with brakeMultiply 1.5 gives 3, or 60 on a locked speed.
    const float maxBrake = (tuning ? tuning->MaxBraking : 0.0f) * brakeMultiply * (lockSpeed ? 20.0f : 1.0f);
    StartSpeedChange((tuning ? tuning->BrakingDuration : 0.0f) * durMultiply, maxBrake,
                     tuning ? tuning->BrakingCurve : flat, false, std::move(done));
    // The routine waits a frame before calling done, even with no duration, so this status is not
    // reset at once.
    if (realBrake) CharacterInteractionStatus(CharInteractionStatus::BumpedBackward);
}

// Ends a boost but applies no slowing of its own; a racer that is not boosting only loses its bump
// trail.
void CharController::Slow() {
    if (charInteractionStatus == CharInteractionStatus::Boosting) {
        StopSpeedChange();
        SetSpeed(0.0f);
        BoostingFinished();
    }
    if (auto* body = charRigidController.get()) body->StopBumpTrail();
}

// Cancels whichever speed change is running, not just a slow-down, and resets the status with it.
void CharController::ForceStopSlow() {
    StopSpeedChange();
    SetSpeed(0.0f);
    CharacterInteractionStatus(CharInteractionStatus::Normal);
}

void CharController::BumpStopControl() {
    InvokeDisableControl();
    EnableControlTimer(0.0f);
}

// Each call starts its own timer and does not cancel one already pending.
void CharController::EnableControlTimer(float enableControlTimeout) {
    StartRoutine(EnableControlRoutine(enableControlTimeout));
}

engine::Routine CharController::EnableControlRoutine(float timeout) {
    co_await engine::WaitForSeconds(timeout);
    if (enableControlCallback) enableControlCallback();
}

}  // namespace Controller
