/*
 * Links a collider component to the physics world: enabling registers it, disabling or destroying
 * it unregisters it. In between, changes are passed on only while entry_ is set; otherwise the
 * setting is just kept on the component.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PoseSync.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace engine::physics {

Collider::~Collider() {
    if (entry_ && world_) world_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again queues nothing.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Placed again, as a trigger or a solid, at the next push.
    if (entry_) entry_->sync->Queue(*entry_);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    if (!entry_ || !world_) return Bounds();
    return world_->ColliderBounds(*this);
}

void Collider::OnEnable() {
    // Without a current world the collider simply stays unregistered.
    if (World* w = World::Current()) w->Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (entry_ && world_) world_->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (entry_ && world_) world_->ShapeChanged(*this);
}

}  // namespace engine::physics
