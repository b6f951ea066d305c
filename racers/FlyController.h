#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "racers/FlyGlideDiveConfig.h"
#include "racers/ISpeedProvider.h"

struct FlyGlideDiveRemoteConfig;
namespace Managers {
class VirtualJoystick;
}  // namespace Managers
namespace engine {
class Transform;
}  // namespace engine
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render

namespace Controller {

class CharRigidController;

// Drives the emission of a set of particle systems as a share of their authored rates.
class EmissionRateController {
public:
    static constexpr float MinRateThreshold = 0.25f;

    explicit EmissionRateController(const std::vector<engine::render::ParticleSystem*>& particles);
    // Each system emits rate² x its base rate; rates just above zero are ignored.
    void SetEmissionRate(float rate);

private:
    std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;
    std::vector<float> _rates;
    float _lastEmissionRate = -1.0f;
};

// The player's pitch control in the air: the flight stick dives (up) or glides (down) and leans
// the character; it writes the two glide factors of the body's flight and feeds the camera's
// gliding and diving particles.
class FlyController : public engine::Component, public ISpeedProvider {
public:
    engine::Ref<engine::Transform> characterVisuals;
    bool enableCameraFov = true;
    float maxPitchAngle = 45.0f;
    float visualMaxRollAngle = 45.0f;
    float visualRollSmoothSpeed = 10.0f;
    Trevant::Features::FlyGlideDive::FlyGlideDiveConfig flyGlideConfig;

    bool IsEnabled() const { return _isEnabled; }
    void IsEnabled(bool value) { SetEnabled(value); }
    void SetEnabled(bool enabled);
    void Disable() { SetEnabled(false); }
    void SetupRemoteConfig();
    void SetupConfig(float glidingSpeed, float divingSpeed, float glidingGravity, float divingGravity);
    void SetupConfig(const FlyGlideDiveRemoteConfig& config);

    static bool FeatureIsActive();
    engine::Vector2 JoystickInput() const;
    float CurrentSpeed() const override { return _currentSpeed; }
    float CurrentTiltRate() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Managers::VirtualJoystick* Joystick() const;
    CharRigidController* Body();
    void SetEmissionRates(float gliding, float diving);

    float _glidingForwardSpeed = 0.75f;
    float _divingForwardSpeed = 1.5f;
    float _glidingGravity = 0.0f;
    float _divingGravity = 0.0f;
    bool _isEnabled = false;
    engine::Ref<CharRigidController> _charRigidController;
    engine::PerInstance<std::shared_ptr<EmissionRateController>> _divingEmissionRateController;
    engine::PerInstance<std::shared_ptr<EmissionRateController>> _glidingEmissionRateController;
    float _currentSpeed = 0.0f;
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};

}  // namespace Controller
