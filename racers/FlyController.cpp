/*
 * Turns the flight stick into the body's glide gravity and forward speed, the lean of the
 * character model and the emission of the camera's particles. LateUpdate stores the stick's pitch
 * in _currentSpeed, and FixedUpdate later reads it, so physics steps use the input of the last
 * rendered frame. A positive value means diving and a negative one gliding. SetEnabled switches
 * the component, the stick and the camera effects together, and the events subscribed in Awake use
 * it to end the flight.
 */
#include "racers/FlyController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "racers/CharRigidController.h"
#include "racers/camera/CameraController.h"
#include "racers/input/VirtualJoystick.h"

namespace Controller {

EmissionRateController::EmissionRateController(const std::vector<engine::render::ParticleSystem*>& particles) {
    for (auto* system : particles) {
        // A null system is left out of both lists, so one index names a system and its own base
        // rate.
        if (!system) continue;
        _particles.emplace_back(system);
        _rates.push_back(system->emission().rateOverTime.constant());
    }
}

void EmissionRateController::SetEmissionRate(float rate) {
    const float scale = std::max(std::abs(rate), std::abs(_lastEmissionRate));
    // Skips a rate that matches the last applied one within a small relative tolerance. The
    // initial -1 is no real rate, so a first call with 0 still gets through and silences the
    // systems.
    if (std::abs(rate - _lastEmissionRate) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::min())) return;
    // A rate of 0.1 leaves the previous emission running, while an exact 0 passes and switches it
    // off.
    if (rate > 0.0f && rate < MinRateThreshold) return;
    _lastEmissionRate = rate;
    // The square softens small tilts: a rate of 0.5 on a base of 40 emits 0.5 x 0.5 x 40 = 10.
    for (std::size_t i = 0; i < _particles.size(); ++i)
        if (auto* system = _particles[i].get()) system->emission().rateOverTime = rate * rate * _rates[i];
}

bool FlyController::FeatureIsActive() { return static_cast<bool>(FeatureManager::Configuration().FlyGlideDiveConfig); }

Managers::VirtualJoystick* FlyController::Joystick() const { return Managers::VirtualJoystick::Instance(); }

CharRigidController* FlyController::Body() {
    if (!_charRigidController) _charRigidController = GetComponent<CharRigidController>();
    return _charRigidController.get();
}

engine::Vector2 FlyController::JoystickInput() const {
    const auto* stick = Joystick();
    return stick ? stick->InputDirection() : engine::Vector2(0.0f);
}

float FlyController::CurrentTiltRate() const {
    // A pitch of -22.5 with a maximum of 45 gives 0.5; a zero maximum gives 0 instead of a
    // division by zero.
    return maxPitchAngle == 0.0f ? 0.0f : std::abs(_currentSpeed / maxPitchAngle);
}

void FlyController::Awake() {
    if (!FeatureIsActive()) {
        engine::Component::SetEnabled(false);
        return;
    }
    const bool startEnabled = _isEnabled;
    // Applies the stored state to the component, the stick and the camera effects so that they
    // agree from the start. The state does not change here, so the reset for switching off is not
    // run.
    SetEnabled(startEnabled);
    const auto* camera = ::CameraController::Instance();
    // Without a camera the list is empty, and later rates have nothing to drive.
    _glidingEmissionRateController.value = std::make_shared<EmissionRateController>(
        camera ? camera->GetGlidingParticles() : std::vector<engine::render::ParticleSystem*>{});
    _divingEmissionRateController.value = std::make_shared<EmissionRateController>(
        camera ? camera->GetDivingParticles() : std::vector<engine::render::ParticleSystem*>{});
    SetupRemoteConfig();
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { Disable(); }));
    subs.push_back(EventBus::OnGameCompleted->Subscribe([this] { Disable(); }));
    subs.push_back(EventBus::OnDie->Subscribe([this] { Disable(); }));
}

// The handlers capture this, so they must not outlive the object.
void FlyController::OnDestroy() { subscriptions_.value.clear(); }

void FlyController::SetupRemoteConfig() { SetupConfig(FeatureManager::Configuration().FlyGlideDiveConfig.Config()); }

void FlyController::SetupConfig(float glidingSpeed, float divingSpeed, float glidingGravity, float divingGravity) {
    _glidingForwardSpeed = glidingSpeed;
    _divingForwardSpeed = divingSpeed;
    _glidingGravity = glidingGravity;
    _divingGravity = divingGravity;
}

void FlyController::SetupConfig(const FlyGlideDiveRemoteConfig& config) {
    SetupConfig(config.GlidingSpeed, config.DivingSpeed, config.GlidingGravity, config.DivingGravity);
}

void FlyController::SetEmissionRates(float gliding, float diving) {
    if (auto& c = _glidingEmissionRateController.value) c->SetEmissionRate(gliding);
    if (auto& c = _divingEmissionRateController.value) c->SetEmissionRate(diving);
}

void FlyController::SetEnabled(bool enabled) {
    if (!FeatureIsActive()) return;
    // Only a change from on to off levels the model and silences the particles, because
    // LateUpdate, which drives both, stops with the component.
    if (_isEnabled && !enabled) {
        if (auto* visual = characterVisuals.get()) visual->SetLocalRotation(engine::Quat::identity);
        SetEmissionRates(0.0f, 0.0f);
    }
    if (auto* camera = ::CameraController::Instance()) {
        camera->SetDivingFx(enabled);
        camera->SetGlidingFx(enabled);
    }
    _isEnabled = enabled;
    engine::Component::SetEnabled(enabled);
    if (auto* stick = Joystick()) stick->SetEnabled(enabled);
}

void FlyController::LateUpdate() {
    const engine::Vector2 stick = JoystickInput();
    _currentSpeed = stick.y * maxPitchAngle;
    if (auto* visual = characterVisuals.get()) {
        // Roll takes the negated x: a stick x of 1 with a maximum of 45 leans the model to -45
        // degrees. The Slerp covers only a share of the way per frame, which eases the lean.
        const engine::Quaternion target = engine::Quat::Euler(_currentSpeed, 0.0f, visualMaxRollAngle * -stick.x);
        visual->SetLocalRotation(engine::Quat::Slerp(visual->localRotation(), target,
                                                     engine::Time::fixedDeltaTime() * visualRollSmoothSpeed));
    }
    const float rate = CurrentTiltRate();
    // The side not in use is given 0, so its particles stop when the stick crosses the centre.
    SetEmissionRates(_currentSpeed < 0.0f ? rate : 0.0f, _currentSpeed > 0.0f ? rate : 0.0f);
}

void FlyController::FixedUpdate() {
    CharRigidController* body = Body();
    if (!body) return;
    const float p = _currentSpeed;
    float t = 0.0f;
    float g = _glidingGravity;
    float f = _glidingForwardSpeed;
    if (p > 0.0f) {
        t = maxPitchAngle == 0.0f ? 0.0f : std::clamp(p / maxPitchAngle, 0.0f, 1.0f);
        g = _divingGravity;
        f = _divingForwardSpeed;
    } else {
        // The pitch is zero or negative here, so dividing by the negated maximum gives a positive
        // share: -22.5 / -45 = 0.5.
        t = maxPitchAngle == 0.0f ? 0.0f : std::clamp(p / -maxPitchAngle, 0.0f, 1.0f);
    }
    body->GlideControlGravity = g * t;
    // The speed factor moves from a neutral 1 towards f: at half tilt 1.5 gives 1.25 and 0.75
    // gives 0.875. A centred stick leaves gravity 0 and speed 1.
    body->GliderForwardSpeed = 1.0f + (f - 1.0f) * t;
}

}  // namespace Controller
