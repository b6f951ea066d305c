#pragma once

#include "core/SingletonMB.h"
#include "platform/anim/AnimationCurve.h"

namespace Controller {
class CharRigidController;
}  // namespace Controller

// One-instance resolver of racer-against-racer contacts. So far it holds the tuning that the
// racers' pushes, brakes and bumps read; the contact resolution comes with the racer contacts.
class CharsIteractionManager : public SingletonMB<CharsIteractionManager> {
public:
    // Racer-against-racer contacts are resolved only while set; the race flow sets it.
    bool CheckingEnabled = false;
    // Forward push of a racer bumped from behind: curve over 0..1, strength, seconds.
    engine::anim::AnimationCurve AccelerationCurve = engine::anim::AnimationCurve::Linear(0, 1, 1, 0);
    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 0.0f;
    // Slow-down: curve over 0..1, strength, seconds. The speed part is curve x strength, so the
    // template's curve (or strength) is negative.
    engine::anim::AnimationCurve BrakingCurve = engine::anim::AnimationCurve::Linear(0, 1, 1, 0);
    float MaxBraking = 0.0f;
    float BrakingDuration = 0.0f;
    // Force a sideways bump loses per second.
    float BumpForceDecreasingK = 0.0f;
    // Sideways force of a bot knocked off its line by a duck or a spark, until the contact
    // forces come with the racer contacts.
    float PowerUpKnockForce = 20.0f;
    float KillForce() const { return PowerUpKnockForce; }

    // A duck reached a bot on the tube: knocked off to the right.
    void RocketBotCollided(Controller::CharRigidController& botBody);
    // A spark reached a bot: knocked off to a random side.
    void ElectricBotCollided(Controller::CharRigidController& botBody);
};
