/*
 * Holds a body's settings, velocities and pending requests, and tells the physics world about
 * changes of mass, kind and constraints while registered. Enabling registers the body; disabling
 * or destroying it unregisters it, with a non-null `entry_` as the sign of being registered.
 * Forces, kinematic move targets and sleep or wake requests are only gathered in fields here, so
 * they act in a later step and not within the call.
 */
#include "platform/physics/Rigidbody.h"

#include <string>

#include <fmt/format.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/StateHasher.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace engine::physics {

// Takes over settings and velocities only. Registration, gathered forces and pending moves are not
// copied, so a clone starts unregistered and without its source's pushes.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    // `entry_` is already null if OnDisable ran or the physics world was destroyed first, and
    // `world_` must not be used then.
    if (entry_ && world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (World* w = World::Current()) w->Service<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (entry_ && world_) world_->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN. The lower limit keeps the division by mass in
    // AddForce finite for ordinary impulses.
    if (!(mass >= 1e-7f)) {
        Log::Warning(fmt::format("Rigidbody mass {} on '{}' is below 1e-07; using 1e-07", mass, gameObject().name()));
        mass = 1e-7f;
    }
    mass_ = mass;
    if (entry_) world_->BodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Move targets belong to the kinematic state, so a pending one is dropped at the switch.
    hasMovePosition_ = hasMoveRotation_ = false;
    if (entry_) world_->BodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (entry_) world_->BodyChanged(*this);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    // Setting zero does not wake the body, so code that keeps clearing the velocity lets it sleep.
    if (velocity != Vector3(0.0f)) wakeRequested_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (velocity != Vector3(0.0f)) wakeRequested_ = true;
}

Vector3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::SetPosition(const Vector3& position) { transform().SetPosition(position); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

void Rigidbody::MovePosition(const Vector3& position) {
    // A dynamic body is moved at once through its transform. A kinematic one stores the target,
    // and a later call before the step replaces it.
    if (!isKinematic_) {
        SetPosition(position);
        return;
    }
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!isKinematic_) {
        SetRotation(rotation);
        return;
    }
    moveRotation_ = Quat::Normalize(rotation);
    hasMoveRotation_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Scaling by mass cancels the later division: 3 at mass 2 is stored as 6, and 6 / 2
            // gives 3 again.
            force_ += force * mass_;
            break;
        case ForceMode::Impulse:
            // Divided by the mass of this moment, so an impulse of 10 at mass 2 adds 5 even if the
            // mass changes before the step.
            deltaV_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            deltaV_ += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // The modes keep separate sums because turning torque into spin needs the inertia, which this
    // component does not hold.
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            torqueImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            deltaW_ += torque;
            break;
    }
}

void Rigidbody::Sleep() {
    // Each request cancels the other, so the last call of Sleep and WakeUp wins.
    sleepRequested_ = true;
    wakeRequested_ = false;
}

void Rigidbody::WakeUp() {
    wakeRequested_ = true;
    sleepRequested_ = false;
}

bool Rigidbody::IsSleeping() const { return entry_ && world_ && world_->IsSleeping(*this); }

Vector3 Rigidbody::worldCenterOfMass() const {
    // An unregistered body answers with its transform's position.
    if (!entry_ || !world_) return position();
    return world_->CenterOfMass(*this);
}

void Rigidbody::HashState(StateHasher& hasher) const {
    hasher.Add(velocity_);
    hasher.Add(angularVelocity_);
    hasher.Add(isKinematic_);
    hasher.Add(mass_);
}

}  // namespace engine::physics
