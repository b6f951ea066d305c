#pragma once

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

// One hit of a ray or sphere cast. The collider and body are liveness handles, so a hit kept
// across frames reads empty once its collider is gone.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    // The collider's transform and object; null when the collider is gone.
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine::physics
