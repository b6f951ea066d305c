#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Controller {
class CharController;
}  // namespace Controller

// Slope-driven speed of a racer: gravity along the slope of the spline, damping and drag, kept
// within [minSpeed, maxSpeed] and pushed to the racer every physics step. Replaces the composed
// speed when the new gameplay record's IsSpeedEnabled is on.
class SpeedController : public engine::Component {
public:
    engine::Ref<Controller::CharController> charController;
    float baseSlopeAcceleration = 9.81f;
    float initialSpeed = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 10.0f;
    float dampingFactor = 0.01f;
    float dragCoefficient = 0.02f;
    float boostIncrease = 0.0f;
    float brakeDecrease = 0.0f;

    float CurrentSpeed() const { return currentSpeed_; }
    void SetCurrentSpeed(float speed) { currentSpeed_ = speed; }

    void ApplyInstantAcceleration();
    void ApplyInstantBraking();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ClampSpeed();

    float currentSpeed_ = 0.0f;
};
