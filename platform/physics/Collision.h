#pragma once

#include <vector>

#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};
    // Points from the other collider towards this one.
    Vector3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A collision as one of its two colliders sees it. Handed to collision callbacks, valid for the
// duration of the call.
class Collision {
public:
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // Velocity of the other body relative to this one (linear).
    Vector3 relativeVelocity{0.0f};
    // Sum of the impulses the solver applied to this side in the step.
    Vector3 impulse{0.0f};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine::physics
