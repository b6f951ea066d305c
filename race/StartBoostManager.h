#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Routine.h"
#include "race/StartBoostConfiguration.h"
#include "race/StartBoostEffects.h"

// The classic start boost: the time the player holds the screen during the countdown decides. A
// hold of at least MinStartBoostValue seconds at "GO!" boosts the racer for as long as the hold
// (at most maxBoostDuration); holding BurnOutValue seconds burns the racer out.
class StartBoostManager : public engine::Component {
public:
    // Far below a frame; absorbs the rounding of the game clock.
    static constexpr float HoldTolerance = 1e-4f;

    // Set on the template; without one the designer file is read on the first frame.
    std::shared_ptr<StartBoostConfiguration> config;

    bool startInput = false;
    bool burnedOut = false;
    bool shakingStarted = false;
    bool isHaptic = false;
    bool startBoostSucceed = false;
    float touchTime = 0.0f;
    float startTime = 0.0f;
    float boostDuration = 0.0f;
    StartBoostEffects effects;

    bool IsRpmMeterEnabled() const { return _isRpmMeterEnabled; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCountDownStart();
    void OnCountDownFinish();
    void StartShake();
    void OnShakeUpdate();
    bool HeldLongEnough() const;
    void BurnOut();
    void Cancel();
    void Succeed();
    void Reset();
    engine::Routine BrakeLater();
    engine::Routine ResetLater();

    bool _isRpmMeterEnabled = false;
    bool _subscribed = false;
    engine::PerInstance<engine::Subscription> _countDownStart;
    engine::PerInstance<engine::Subscription> _countDownFinish;
};
