#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace engine::physics {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
class PoseSync;
}  // namespace detail

// A simulated body. Its solid colliders are the colliders whose nearest Rigidbody in the parents
// is this one. A kinematic body is moved by its transform (or MovePosition) and pushes dynamic
// bodies; a dynamic one is moved by the simulation, which writes its transform after each step.
// Velocities are in world units per second, angular velocity in radians per second.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // At least 1e-7; smaller values are logged and raised.
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity);

    // The body's pose (its object's world pose). Setting it moves the object at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Kinematic: moves to the pose during the next step, sweeping (pushes dynamic bodies and
    // updates the transform after the step). Dynamic: the same as setting the pose.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Accumulated until the next step; ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // The volume-weighted centre of the solid colliders in world space (the position without any).
    Vector3 worldCenterOfMass() const;

    void HashState(StateHasher& hasher) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class detail::PoseSync;  // reads and clears what is pending for the next step

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    // Pending until the next step.
    Vector3 force_{0.0f};
    Vector3 torque_{0.0f};
    Vector3 deltaV_{0.0f};
    Vector3 deltaW_{0.0f};
    Vector3 angularAcceleration_{0.0f};
    Vector3 torqueImpulse_{0.0f};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_{0.0f};
    Quaternion moveRotation_ = Quat::identity;
    bool wakeRequested_ = false;
    bool sleepRequested_ = false;

    detail::BodyEntry* entry_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine::physics
