#include "racers/camera/DynamicSpeedEffectController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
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

void DynamicSpeedEffectController::Start() {
    if (!_usePlayerSpeed) return;
    if (const PlayerController* glue = PlayerController::Instance()) Init(glue->characterController.get());
}

void DynamicSpeedEffectController::Init(ISpeedProvider* speedProvider) {
    _speedProvider = speedProvider;
    auto* component = dynamic_cast<engine::Component*>(speedProvider);
    providerIsComponent_ = component != nullptr;
    providerObject_ = component;
}

ISpeedProvider* DynamicSpeedEffectController::SpeedProvider() const {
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

float DynamicSpeedEffectController::TargetLerp() const {
    const float min = MinReferenceSpeed();
    const float max = MaxReferenceSpeed();
    if (min == max) return 0.0f;
    const ISpeedProvider* provider = SpeedProvider();
    const float speed = provider ? provider->CurrentSpeed() : 0.0f;
    return engine::Mathf::Clamp01((speed - min) / (max - min));
}

float DynamicSpeedEffectController::SpeedLerp() const { return SnapTpLerpValue() ? TargetLerp() : _currentLerp; }

void DynamicSpeedEffectController::LateUpdate() {
    _currentLerp = engine::Mathf::MoveTowards(_currentLerp, TargetLerp(), LerpSpeed() * engine::Time::deltaTime());
    if (IsEffectActive()) SetEffect();
}
