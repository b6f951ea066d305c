#pragma once

#include <unordered_map>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/detail/Entries.h"
#include "platform/runtime/TypeKey.h"

namespace engine {
class Component;
}

namespace engine::physics::detail {

class PairTracker;
struct PendingCallback;
struct Simulation;

// Runs the trigger and collision callbacks of a step on the components of both colliders' objects
// (and of their bodies' objects), each side in turn; a receiver that throws is logged and the
// others still run.
class CallbackDelivery {
public:
    CallbackDelivery(Simulation& sim, PairTracker& pairs) : sim_(sim), pairs_(pairs) {}

    // The next Deliver runs the callbacks the pair tracker found last.
    void Arm() { delivered_ = false; }
    // Runs them, once.
    void Deliver();

private:
    // The component as a receiver of R, or null. Whether a class receives is learnt once per class:
    // most components on a collider's object receive nothing, and the cast that tells is not cheap.
    template <class R>
    static R* Receiver(std::unordered_map<TypeKey, bool>& known, Component& c);
    template <class Call>
    void DeliverTo(ColliderEntry& self, Call&& call);
    void FillCollision(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA);
    void DeliverSide(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA);

    Simulation& sim_;
    PairTracker& pairs_;
    bool delivered_ = true;
    // Scratch.
    std::vector<Component*> receivers_;
    Collision collision_;
    std::unordered_map<TypeKey, bool> triggerReceivers_;
    std::unordered_map<TypeKey, bool> collisionReceivers_;
};

}  // namespace engine::physics::detail
