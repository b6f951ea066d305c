#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "racers/ISpeedProvider.h"
#include "racers/camera/SlidingEffectsConfig.h"

namespace Controller {
class CharController;
class HumanoidController;
}  // namespace Controller
namespace engine::anim {
class Animator;
}  // namespace engine::anim

// Base of the speed effects: the provider's speed between two reference speeds becomes a 0..1
// factor, smoothed at a fixed rate at the end of every frame and applied while the race runs.
class DynamicSpeedEffectController : public engine::Component {
public:
    std::shared_ptr<const SlidingEffectsConfig> _config;
    bool _usePlayerSpeed = false;
    bool _isRaceActive = false;
    float _currentLerp = 0.0f;

    virtual float MinReferenceSpeed() const = 0;
    virtual float MaxReferenceSpeed() const = 0;
    virtual float LerpSpeed() const = 0;
    virtual void OnGameCompleted();
    virtual void OnRaceStart();
    virtual bool IsEffectActive() const;
    virtual void SetEffect() = 0;

    // The speed feature's own speed model drives effects unsmoothed.
    static bool SnapTpLerpValue();
    float TargetLerp() const;
    float SpeedLerp() const;
    void Init(ISpeedProvider* speedProvider);
    // The provider while it lives, else null.
    ISpeedProvider* SpeedProvider() const;

protected:
    // The config's values, or zeros without one.
    const SlidingEffectsConfig& Config() const;
    // The player's racer's status test shared by the effects.
    static bool PlayerOnTube();
    // `speed` between `min` and `max` as 0..1; 0 when the two are equal.
    static float Factor(float speed, float min, float max);
    // The racer's model driver, or null while it has none.
    static Controller::HumanoidController* Humanoid(const Controller::CharController* racer);
    // Reads the racer's animator speed into `speed`, which stays as it was without an animator.
    static void StoreAnimatorSpeed(const Controller::CharController* racer, float& speed);
    static void SetAnimatorSpeed(const Controller::CharController* racer, float speed);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::anim::Animator* AnimatorOf(const Controller::CharController* racer);

    ISpeedProvider* _speedProvider = nullptr;
    // Liveness of a provider that is a scene component.
    engine::Ref<engine::Component> providerObject_;
    bool providerIsComponent_ = false;
    SlidingEffectsConfig empty_;
};
