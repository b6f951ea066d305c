#pragma once

#include <memory>
#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "race/StartBoostConfiguration.h"
#include "race/StartBoostEffects.h"

class PlayerController;

// The RPM-meter start boost: holding the screen during the countdown revs a meter from 0 to 100
// that falls back when released; the zone the meter stands in at "GO!" decides.
class RpmMeterStartBoostManager : public SingletonMB<RpmMeterStartBoostManager> {
public:
    static constexpr float BoostZoneMin = 50.0f;
    static constexpr float BoostZoneMax = 69.44f;
    static constexpr float PerfectBoostZoneMax = 79.44f;
    static constexpr float MaxThreshold = 100.0f;
    static constexpr float CurvePower = 1.0f;
    static constexpr float INPUT_INCREASE_RATE = 220.0f;
    static constexpr float IDLE_DECREASE_RATE = 150.0f;
    static constexpr float MinRateMultiplier = 0.3f;
    // A release shorter than this keeps the meter where it is.
    static constexpr float ReleaseGrace = 0.1f;
    static constexpr float SideSizeFactor = 0.5f;

    // Set on the template; without one the designer file is read on the first frame.
    std::shared_ptr<StartBoostConfiguration> config;
    StartBoostEffects effects;

    // The meter, 0 to 100. Kept after "GO!" until the next countdown start.
    float SpeedometerValue = 0.0f;

    bool IsWithinNormalZone() const { return SpeedometerValue < BoostZoneMin; }
    bool IsWithinBoostZone() const { return SpeedometerValue >= BoostZoneMin && SpeedometerValue <= BoostZoneMax; }
    bool IsWithinPerfectBoostZone() const {
        return SpeedometerValue > BoostZoneMax && SpeedometerValue <= PerfectBoostZoneMax;
    }
    bool IsWithinBurnoutZone() const { return SpeedometerValue > PerfectBoostZoneMax; }
    // "super_booster", "booster", "slowdown" (a burn-out that brakes) or "normal".
    std::string GetRpmTrackingResult() const;

    bool IsRpmMeterEnabled() const { return _isRpmMeterEnabled; }
    bool StartInput() const { return _startInput; }
    bool StartBoostSucceed() const { return _startBoostSucceed; }
    float BoostDuration() const { return _boostDuration; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCountDownStart();
    void OnCountDownFinish();
    void UpdateMeter(bool held, float now, float dt);
    void UpdateEffectSize();
    void UpdateVibration();
    void StartShake();
    void StopEffects();
    void Succeed();
    void BurnOutBrake();
    void Cancel();
    void Reset();
    void StopVibration();
    engine::Routine BrakeLater();
    engine::Routine ResetLater();

    bool _startInput = false;
    bool _shakingStarted = false;
    bool _isHaptic = false;
    bool _startBoostSucceed = false;
    float _boostDuration = 0.0f;
    float _lastInputTime = 0.0f;
    bool _isHolding = false;
    bool _isRpmMeterEnabled = false;
    engine::Ref<PlayerController> _playerController;
    engine::PerInstance<engine::Subscription> _countDownStart;
    engine::PerInstance<engine::Subscription> _countDownFinish;
};
