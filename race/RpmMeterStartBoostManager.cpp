/*
 * Runs a hold-to-rev meter during the race countdown and turns its final reading into a boost, a
 * delayed brake or nothing. Start subscribes to the countdown events only while the feature is on;
 * the start event opens input, and Update then moves the meter and drives effects and vibration
 * from it. The finish event closes input, judges the zone, reports the result and schedules a
 * Reset. SpeedometerValue survives Reset and Cancel, so the zone can still be read after the
 * effects have stopped.
 */
#include "race/RpmMeterStartBoostManager.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
#include "race/StartBoostJudging.h"
#include "racers/PlayerController.h"
#include "services/AnalyticsController.h"

using engine::input::Input;

namespace {

Haptic::HapticManager* Haptics() {
    const GameManager* game = GameManager::Instance();
    return game ? game->HapticManager() : nullptr;
}

}  // namespace

void RpmMeterStartBoostManager::Start() {
    if (!FeatureManager::Configuration().StartBoost) return;
    if (!config) config = std::make_shared<StartBoostConfiguration>(StartBoostConfiguration::Load());
    _isRpmMeterEnabled = FeatureManager::Configuration().StartBoost.Config().RpmMeterIsEnabled;
    if (!_isRpmMeterEnabled) return;
    // The handlers use config without a null check, so it must be filled before these
    // subscriptions exist.
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); });
    _countDownFinish.value = EventBus::OnCountDownFinish->Subscribe([this] { OnCountDownFinish(); });
}

void RpmMeterStartBoostManager::OnDestroy() {
    effects.KillShake();
    _countDownStart.value.Reset();
    _countDownFinish.value.Reset();
}

std::string RpmMeterStartBoostManager::GetRpmTrackingResult() const {
    if (IsWithinPerfectBoostZone()) return "super_booster";
    if (IsWithinBoostZone()) return "booster";
    // config can still be null here, since Start loads none while the feature is off. With the
    // brake disabled, a meter at 90 reports "normal".
    if (IsWithinBurnoutZone() && config && config->UseBurnOutBrake()) return "slowdown";
    return "normal";
}

void RpmMeterStartBoostManager::OnCountDownStart() {
    if (!_playerController) _playerController = PlayerController::Instance();
    SpeedometerValue = 0.0f;
    // Reset clears _startInput and removes the effects, so SetUp and the input flag must come
    // after it.
    Reset();
    effects.SetUp(*config);
    _startInput = true;
}

void RpmMeterStartBoostManager::Update() {
    if (!_isRpmMeterEnabled || !_startInput) return;
    UpdateMeter(Input::GetMouseButton(0), engine::Time::time(), engine::Time::deltaTime());
    UpdateEffectSize();
    UpdateVibration();
    if (SpeedometerValue < BoostZoneMin) {
        StopEffects();
    } else {
        StartShake();
        // A meter at 60 earns 0.6 of MaxBoostDuration.
        _boostDuration = SpeedometerValue / MaxThreshold * config->MaxBoostDuration();
    }
    if (Input::GetMouseButtonUp(0)) _isHolding = false;
}

void RpmMeterStartBoostManager::UpdateMeter(bool held, float now, float dt) {
    // The meter moves faster the higher it stands, with a floor of 0.3 so that it can leave 0.
    // Held for 0.02 s at 50 it gains 0.02 * 220 * 0.5 = 2.2; at 10 the floor applies and it gains
    // 1.32.
    const float rate = std::max(SpeedometerValue / MaxThreshold, MinRateMultiplier);
    if (held) {
        _lastInputTime = now;
        _isHolding = true;
        SpeedometerValue = std::min(SpeedometerValue + dt * INPUT_INCREASE_RATE * rate, MaxThreshold);
        return;
    }
    if (_isHolding) {
        // A short gap between touches keeps the meter up.
        if (now - _lastInputTime <= ReleaseGrace) return;
        _isHolding = false;
    }
    SpeedometerValue = std::max(SpeedometerValue - dt * IDLE_DECREASE_RATE * rate, 0.0f);
}

void RpmMeterStartBoostManager::UpdateEffectSize() {
    const float n = SpeedometerValue / MaxThreshold;
    effects.SetSize(std::max(n, 0.0f), n * SideSizeFactor);
}

void RpmMeterStartBoostManager::UpdateVibration() {
    // The band spans both boost zones, 50 to 79.44. _isHaptic starts the haptic only on entry,
    // though Update and the shake callback both call this method.
    const bool inBand = SpeedometerValue >= BoostZoneMin && SpeedometerValue <= PerfectBoostZoneMax;
    if (inBand && !_isHaptic) {
        _isHaptic = true;
        if (auto* haptics = Haptics()) haptics->ApplyHaptic(Haptic::HapticEvent::CardPackSuspense);
    } else if (!inBand && _isHaptic) {
        StopVibration();
    }
}

void RpmMeterStartBoostManager::StopVibration() {
    _isHaptic = false;
    if (auto* haptics = Haptics()) haptics->StopContinuousHaptic();
}

void RpmMeterStartBoostManager::StartShake() {
    if (_shakingStarted || !_startInput) return;
    _shakingStarted = true;
    // The callback reads the meter afresh, so the force follows it. It captures this, so the shake
    // must not outlive the object; OnDestroy kills it.
    effects.StartShake(config->BurnOutValue(), config->MaxShakeForce(), [this] {
        const float force = SpeedometerValue / MaxThreshold * config->MaxShakeForce();
        effects.currentShakeForce = std::min(force, config->MaxShakeForce());
        UpdateEffectSize();
        UpdateVibration();
    }, nullptr);
}

void RpmMeterStartBoostManager::StopEffects() {
    if (!_shakingStarted) return;
    _shakingStarted = false;
    effects.KillShake();
    effects.StopBuildUp();
    _boostDuration = 0.0f;
}

void RpmMeterStartBoostManager::OnCountDownFinish() {
    effects.RestoreModel();
    // The zones do not overlap, so at most one branch runs. Below 50, or in burn-out with the
    // brake off, neither does and cleanup is left to ResetLater.
    if (IsWithinBoostZone() || IsWithinPerfectBoostZone()) Succeed();
    if (config->UseBurnOutBrake() && IsWithinBurnoutZone()) BurnOutBrake();
    _startInput = false;
    AnalyticsController::TrackStartBoost(_startBoostSucceed);
    AnalyticsController::TrackRpmMeterUsed(GetRpmTrackingResult());
    StartRoutine(ResetLater());
}

void RpmMeterStartBoostManager::Succeed() {
    _startInput = false;
    _startBoostSucceed = true;
    if (const auto* audio = AudioLibrary::Instance()) audio->PlaySFX(config->StartBoostSFX());
    // Taken before Cancel zeroes _boostDuration. The perfect multiplier is applied after the cap,
    // so it can lift the duration above MaxBoostDuration.
    float duration = std::min(_boostDuration, config->MaxBoostDuration());
    if (IsWithinPerfectBoostZone()) duration *= config->PerfectBoostMultiplier();
    StartBoostJudging::BoostPlayer(duration);
    Cancel();
}

void RpmMeterStartBoostManager::BurnOutBrake() {
    _startBoostSucceed = false;
    _startInput = false;
    StartRoutine(BrakeLater());
    Cancel();
    if (effects.burnOut && config->UseBurnOutBrake()) {
        if (const auto* audio = AudioLibrary::Instance()) audio->PlaySFX(config->BurnOutSFX());
        effects.PlayBurnOut();
    }
}

void RpmMeterStartBoostManager::Cancel() {
    StopEffects();
    // StopEffects returns early when no shake is running, so the duration is cleared here too.
    _boostDuration = 0.0f;
    StopVibration();
}

void RpmMeterStartBoostManager::Reset() {
    _isHolding = _startInput = _shakingStarted = _startBoostSucceed = false;
    _boostDuration = 0.0f;
    effects.KillShake();
    effects.Remove();
    StopVibration();
}

engine::Routine RpmMeterStartBoostManager::BrakeLater() {
    co_await engine::WaitForSeconds(StartBoostJudging::BrakeDelay);
    StartBoostJudging::BrakePlayer(config->BrakeDuration());
}

engine::Routine RpmMeterStartBoostManager::ResetLater() {
    co_await engine::WaitForSeconds(StartBoostJudging::ResetDelay);
    Reset();
}
