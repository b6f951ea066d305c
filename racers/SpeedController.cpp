/*
 * Keeps one running speed and hands it to the racer in each physics step. Start checks the
 * references and sets the first speed; FixedUpdate then applies slope, damping and drag in that
 * order, snaps tiny values to zero, clamps and pushes the result. The instant boost and brake
 * change the same value between steps, so the racer feels them at the next push.
 */
#include "racers/SpeedController.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"

namespace {

// Follows racer, path follower and spline follower, giving null as soon as one link is absent.
engine::spline::SplineFollower* SplineFollowerOf(const Controller::CharController* racer) {
    ::PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->SplineFollower() : nullptr;
}

}  // namespace

// Each absent reference logs its own error and disables the component, which also makes the boost
// and brake calls do nothing.
void SpeedController::Start() {
    Controller::CharController* racer = charController.get();
    if (!racer) {
        engine::Log::Error(
            "SpeedController: CharController is not assigned! It is needed for slope information and to set the speed.",
            gameObject().name());
        SetEnabled(false);
        return;
    }
    if (!SplineFollowerOf(racer)) {
        engine::Log::Error(
            "SpeedController: CharController's PathFollower or its SplineFollower is not properly initialized! "
            "No spline data can be read.",
            gameObject().name());
        SetEnabled(false);
        return;
    }
    if (!racer->GetCharRigidController()) {
        engine::Log::Error(
            "SpeedController: CharController's CharRigidController is not assigned or found! Cannot get objectForward "
            "direction.",
            gameObject().name());
        SetEnabled(false);
        return;
    }
    if (minSpeed > maxSpeed) {
        engine::Log::Warning("SpeedController: minSpeed is greater than maxSpeed. Adjusting minSpeed to be equal to maxSpeed.",
                             gameObject().name());
        // Keeps the range valid for the clamp below: a minimum of 12 with a maximum of 10 becomes
        // 10.
        minSpeed = maxSpeed;
    }
    currentSpeed_ = engine::Mathf::Clamp(initialSpeed, minSpeed, maxSpeed);
}

// The two limits act differently. Speed above the maximum is cut at once, while speed below the
// minimum climbs by 10 units per second: with a minimum of 5 and a step of 0.02 s, 3 becomes 3.2.
// So the speed can stay under minSpeed for a while.
void SpeedController::ClampSpeed() {
    if (currentSpeed_ > maxSpeed)
        currentSpeed_ = maxSpeed;
    else if (currentSpeed_ < minSpeed)
        currentSpeed_ = engine::Mathf::MoveTowards(currentSpeed_, minSpeed, 10.0f * engine::Time::deltaTime());
}

void SpeedController::FixedUpdate() {
    Controller::CharController* racer = charController.get();
    engine::spline::SplineFollower* follower = SplineFollowerOf(racer);
    Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
    // Checked again in each step, since the references can change after Start.
    if (!racer || !follower || !body) return;
    const float dt = engine::Time::deltaTime();

    const engine::Vector3 direction = follower->result().forward;
    // A near-zero direction cannot be normalised, so it counts as level.
    const float splineY = engine::Vec::Magnitude(direction) < 1e-5f ? 0.0f : engine::Vec::Normalize(direction).y;
    const engine::Vector3 forward = body->transform().forward();
    if (engine::Vec::SqrMagnitude(forward) > 1e-10f)
        currentSpeed_ += baseSlopeAcceleration * -splineY * engine::Vec::Normalize(forward).y * dt;

    // The exponent makes the loss independent of the step length: a factor of 0.01 leaves 99%
    // after one second, so 10 becomes 9.9. The factor must not exceed 1, as a negative base with a
    // fractional exponent gives NaN.
    if (dampingFactor > 0.0f && currentSpeed_ != 0.0f) currentSpeed_ *= std::pow(1.0f - dampingFactor, dt);
    // Squaring loses the sign, so it is put back to make drag oppose the motion in both
    // directions. At speed 10 and coefficient 0.02 the loss is 2 units per second, or 0.04 in a
    // step of 0.02 s.
    if (dragCoefficient > 0.0f && currentSpeed_ != 0.0f)
        currentSpeed_ -= (currentSpeed_ > 0.0f ? 1.0f : -1.0f) * dragCoefficient * currentSpeed_ * currentSpeed_ * dt;

    // Stops the endless tail that damping leaves. A positive minimum skips this, as the clamp
    // lifts the speed anyway.
    if (std::fabs(currentSpeed_) < 0.001f && minSpeed <= 0.0f) {
        // A slow backward speed survives when the minimum allows reversing: with a minimum of -5,
        // -0.0005 is kept but 0.0005 becomes 0.
        const bool keepNegative = minSpeed < 0.0f && currentSpeed_ > minSpeed && currentSpeed_ < 0.0f;
        if (!keepNegative) currentSpeed_ = 0.0f;
    }
    ClampSpeed();
    racer->SetSpeedAbsolute(currentSpeed_);
}

void SpeedController::ApplyInstantAcceleration() {
    if (!enabled()) return;
    currentSpeed_ += boostIncrease;
    // Boost beyond the maximum is lost: 9 plus 5 with a maximum of 10 gives 10, and the log shows
    // the clamped speed.
    ClampSpeed();
    engine::Log::Info(engine::system::Format("Applied Instant Acceleration: {0}. New Speed: {1}", boostIncrease, currentSpeed_));
}

void SpeedController::ApplyInstantBraking() {
    if (!enabled()) return;
    if (brakeDecrease < 0.0f) {
        engine::Log::Warning(
            "ApplyInstantBraking called with a negative value. Use ApplyInstantAcceleration for adding speed. Braking "
            "amount will be taken as absolute.");
        // Written back to the field, so -3 stays 3 and later calls do not warn again.
        brakeDecrease = std::fabs(brakeDecrease);
    }
    currentSpeed_ -= brakeDecrease;
    // Braking can leave the speed under the minimum: 4 less 6 with a minimum of 0 gives -2, which
    // the clamp then raises gradually.
    ClampSpeed();
    engine::Log::Info(engine::system::Format("Applied Instant Braking: {0}. New Speed: {1}", brakeDecrease, currentSpeed_));
}
