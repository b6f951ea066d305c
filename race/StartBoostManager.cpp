/*
 * Judges how long the player holds the screen during the countdown. The countdown start opens
 * input, Update measures the hold and starts the shake, and the shake's callbacks raise its force
 * or end it in a burn-out. The countdown finish boosts a long enough hold, then starts a delayed
 * reset and, after a burn-out, a delayed brake. startInput, burnedOut and shakingStarted are
 * shared by all these steps and decide which of them still act.
 */
#include "race/StartBoostManager.h"

#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
#include "race/StartBoostJudging.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "services/AnalyticsController.h"

using engine::input::Input;

// With the feature off or the RPM meter on, nothing is subscribed and _subscribed stays false, so
// Update returns at once.
void StartBoostManager::Start() {
    if (!FeatureManager::Configuration().StartBoost) return;
    if (!config) config = std::make_shared<StartBoostConfiguration>(StartBoostConfiguration::Load());
    _isRpmMeterEnabled = FeatureManager::Configuration().StartBoost.Config().RpmMeterIsEnabled;
    if (_isRpmMeterEnabled) return;
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); });
    _countDownFinish.value = EventBus::OnCountDownFinish->Subscribe([this] { OnCountDownFinish(); });
    _subscribed = true;
}

void StartBoostManager::OnDestroy() {
    // The shake's callbacks capture this, so it must not outlive the object.
    effects.KillShake();
    _countDownStart.value.Reset();
    _countDownFinish.value.Reset();
}

void StartBoostManager::OnCountDownStart() {
    Cancel();
    touchTime = boostDuration = 0.0f;
    startInput = burnedOut = shakingStarted = isHaptic = startBoostSucceed = false;
    effects.Remove();
    effects.SetUp(*config);
    startInput = true;
}

void StartBoostManager::Update() {
    if (!_subscribed) return;
    if (startInput) {
        const float now = engine::Time::time();
        if (Input::GetMouseButtonDown(0) && !burnedOut) startTime = now;
        if (Input::GetMouseButton(0) && !burnedOut) {
            // Measured from the press: pressed at 10.0 and still held at 11.2 gives about 1.2 s.
            // StartShake is called on every held frame, but its guard lets just the first one
            // through.
            touchTime = now - startTime;
            StartShake();
            boostDuration = now - startTime;
        }
        if (Input::GetMouseButtonUp(0) && !burnedOut) Cancel();
        return;
    }
    const PlayerController* player = PlayerController::Instance();
    if (effects.ModelAway() && !(player && player->isOnWave)) {
        effects.KillShake();
        effects.RestoreModel();
    }
}

void StartBoostManager::StartShake() {
    if (shakingStarted || burnedOut || !startInput) return;
    shakingStarted = true;
    effects.StartShake(config->BurnOutValue(), config->MaxShakeForce(), [this] { OnShakeUpdate(); },
                       [this] { BurnOut(); });
}

// Force grows by rate times frame time up to its maximum and sets emission and side size. A force
// of 0.001 gives emission 80 and side size 0.2; 0.002 would give 160, capped at 100, and side size
// 0.4.
void StartBoostManager::OnShakeUpdate() {
    const float force = effects.currentShakeForce + config->ShakeForceIncreaseRate() * engine::Time::deltaTime();
    effects.currentShakeForce = force < config->MaxShakeForce() ? force : config->MaxShakeForce();
    effects.SetSize(StartBoostJudging::ClassicEmissionRate(effects.currentShakeForce),
                    effects.currentShakeForce * StartBoostJudging::ClassicSideSizeFactor);
    if (!isHaptic && HeldLongEnough()) {
        isHaptic = true;
        if (const GameManager* game = GameManager::Instance())
            if (auto* haptics = game->HapticManager()) haptics->ApplyHaptic(Haptic::HapticEvent::CardPackSuspense);
    }
}

bool StartBoostManager::HeldLongEnough() const {
    // Game time is a float: a hold of exactly the minimum must not fall short by its rounding.
    return touchTime + HoldTolerance >= config->MinStartBoostValue();
}

void StartBoostManager::BurnOut() {
    Cancel();
    startInput = false;
    burnedOut = true;
    if (effects.burnOut && config->UseBurnOutBrake()) {
        if (const auto* audio = AudioLibrary::Instance()) audio->PlaySFX(config->BurnOutSFX());
        effects.PlayBurnOut();
    }
}

// Drops the current hold but leaves startInput and burnedOut alone, so a release during the
// countdown lets the player press again and count from zero.
void StartBoostManager::Cancel() {
    effects.KillShake();
    shakingStarted = false;
    effects.StopBuildUp();
    boostDuration = touchTime = 0.0f;
    if (const GameManager* game = GameManager::Instance())
        if (auto* haptics = game->HapticManager()) haptics->StopContinuousHaptic();
}

void StartBoostManager::OnCountDownFinish() {
    effects.RestoreModel();
    // Judging comes before tracking because Succeed sets the flag that is reported. A burn-out has
    // already closed the way to a boost.
    if (!burnedOut && HeldLongEnough()) Succeed();
    startInput = false;
    AnalyticsController::TrackStartBoost(startBoostSucceed);
    if (config->UseBurnOutBrake() && burnedOut) StartRoutine(BrakeLater());
    StartRoutine(ResetLater());
}

void StartBoostManager::Succeed() {
    startInput = false;
    startBoostSucceed = true;
    if (const auto* audio = AudioLibrary::Instance()) audio->PlaySFX(config->StartBoostSFX());
    // Taken before Cancel zeroes boostDuration. With a maximum of 1.5, a hold of 1.2 boosts for
    // 1.2 s and one of 1.8 for 1.5 s.
    const float duration = boostDuration < config->MaxBoostDuration() ? boostDuration : config->MaxBoostDuration();
    StartBoostJudging::BoostPlayer(duration);
    Cancel();
}

void StartBoostManager::Reset() {
    Cancel();
    startInput = burnedOut = shakingStarted = isHaptic = startBoostSucceed = false;
    effects.Remove();
}

engine::Routine StartBoostManager::BrakeLater() {
    co_await engine::WaitForSeconds(StartBoostJudging::BrakeDelay);
    StartBoostJudging::BrakePlayer(config->BrakeDuration());
}

engine::Routine StartBoostManager::ResetLater() {
    co_await engine::WaitForSeconds(StartBoostJudging::ResetDelay);
    Reset();
}
