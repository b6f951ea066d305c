#pragma once

#include "platform/runtime/Bounds.h"
#include "platform/runtime/Component.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

// Base of the collider components. A collider takes part in the physics world while it is
// enabled and its object is active; it sits on its object's layer and belongs to the nearest
// Rigidbody in its parents (its attached body), or is static without one.
class Collider : public Component {
public:
    enum class Shape { Sphere, Box, Capsule, Mesh };

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The nearest Rigidbody in the parents (self first), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds; empty while the collider is not in the world.
    Bounds bounds() const;

    virtual Shape shape() const = 0;

protected:
    Collider() = default;
    // A copy has the settings, not the physics state.
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

    void OnEnable() override;
    void OnDisable() override;
    // Settings of the shape changed: the world rebuilds it before its next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    detail::ColliderEntry* entry_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine::physics
