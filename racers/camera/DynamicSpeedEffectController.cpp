/*
 * Turns a provider's speed into a factor that drives a derived effect. Init supplies the provider,
 * the race events set and clear the active flag, and LateUpdate advances the smoothed factor
 * before it calls the derived SetEffect. SpeedLerp hands out either the raw or the smoothed
 * factor, depending on a feature switch.
 */
#include "racers/camera/DynamicSpeedEffectController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

SlidingEffectsConfig SlidingEffectsConfig::Load() {
    return Trevant::Common::Utils::LoadDataFile<SlidingEffectsConfig>("SlidingEffectsConfig", DataFile);
}

void DynamicSpeedEffectController::Awake() {
    EventBus::OnRaceStart->Add(this, &DynamicSpeedEffectController::OnRaceStart);
    EventBus::OnGameCompleted->Add(this, &DynamicSpeedEffectController::OnGameCompleted);
}

void DynamicSpeedEffectController::OnDestroy() {
    EventBus::OnRaceStart->Remove(this, &DynamicSpeedEffectController::OnRaceStart);
    EventBus::OnGameCompleted->Remove(this, &DynamicSpeedEffectController::OnGameCompleted);
}

// If no PlayerController exists at this point, the provider stays as it was and the effect remains
// inactive until Init supplies one.
void DynamicSpeedEffectController::Start() {
    if (!_usePlayerSpeed) return;
    if (const PlayerController* glue = PlayerController::Instance()) Init(glue->characterController.get());
}

// The cast finds out whether the provider is also a scene component, whose lifetime can be tracked
// through a Ref. Any other provider is kept as a bare pointer, so it must outlive this object or
// be replaced through Init.
void DynamicSpeedEffectController::Init(ISpeedProvider* speedProvider) {
    _speedProvider = speedProvider;
    auto* component = dynamic_cast<engine::Component*>(speedProvider);
    providerIsComponent_ = component != nullptr;
    providerObject_ = component;
}

ISpeedProvider* DynamicSpeedEffectController::SpeedProvider() const {
    // The flag tells a component that has been destroyed from a provider that never was a
    // component; both leave providerObject_ empty, but only the first makes _speedProvider
    // unusable.
    if (providerIsComponent_ && !providerObject_) return nullptr;
    return _speedProvider;
}

const SlidingEffectsConfig& DynamicSpeedEffectController::Config() const { return _config ? *_config : empty_; }

bool DynamicSpeedEffectController::PlayerOnTube() {
    const PlayerController* glue = PlayerController::Instance();
    const Controller::PlayerCharController* racer = glue ? glue->characterController.get() : nullptr;
    return racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
}

void DynamicSpeedEffectController::OnRaceStart() { _isRaceActive = true; }

void DynamicSpeedEffectController::OnGameCompleted() { _isRaceActive = false; }

bool DynamicSpeedEffectController::IsEffectActive() const {
    return SpeedProvider() != nullptr && _isRaceActive && *GameManager::GameStarted;
}

bool DynamicSpeedEffectController::SnapTpLerpValue() {
    return FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled;
}

// A speed of 15 between 10 and 30 gives 5 / 20 = 0.25. The bounds may also run downwards: 8
// between 10 and 5 gives -2 / -5 = 0.4. Equal bounds would divide by zero, hence the early return.
float DynamicSpeedEffectController::Factor(float speed, float min, float max) {
    if (min == max) return 0.0f;
    return engine::Mathf::Clamp01((speed - min) / (max - min));
}

float DynamicSpeedEffectController::TargetLerp() const {
    const ISpeedProvider* provider = SpeedProvider();
    return Factor(provider ? provider->CurrentSpeed() : 0.0f, MinReferenceSpeed(), MaxReferenceSpeed());
}

Controller::HumanoidController* DynamicSpeedEffectController::Humanoid(const Controller::CharController* racer) {
    const Controller::CharVisualController* visual = racer ? racer->charVisualController.get() : nullptr;
    return visual ? visual->humanoidController.get() : nullptr;
}

engine::anim::Animator* DynamicSpeedEffectController::AnimatorOf(const Controller::CharController* racer) {
    const Controller::HumanoidController* humanoid = Humanoid(racer);
    return humanoid ? humanoid->Animator() : nullptr;
}

void DynamicSpeedEffectController::StoreAnimatorSpeed(const Controller::CharController* racer, float& speed) {
    if (const engine::anim::Animator* animator = AnimatorOf(racer)) speed = animator->speed();
}

void DynamicSpeedEffectController::SetAnimatorSpeed(const Controller::CharController* racer, float speed) {
    if (engine::anim::Animator* animator = AnimatorOf(racer)) animator->SetSpeed(speed);
}

float DynamicSpeedEffectController::SpeedLerp() const { return SnapTpLerpValue() ? TargetLerp() : _currentLerp; }

void DynamicSpeedEffectController::LateUpdate() {
    // This runs even while the effect is inactive, so the factor is current when SetEffect
    // resumes. LerpSpeed is the change per second: at 2, going from 0 to 1 takes half a second.
    _currentLerp = engine::Mathf::MoveTowards(_currentLerp, TargetLerp(), LerpSpeed() * engine::Time::deltaTime());
    if (IsEffectActive()) SetEffect();
}
