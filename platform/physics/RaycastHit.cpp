/*
 * Follows the collider of a cast hit or a collision to its transform and game object at the time
 * of the call, giving null when there is no collider left, so callers must check the result.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace engine::physics {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine::physics
