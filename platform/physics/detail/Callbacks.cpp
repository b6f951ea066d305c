/*
 * Runs the callbacks the pair tracker lists for a step, once per Arm. Deliver takes the pending
 * callbacks in order and calls DeliverSide for collider a and then for b; DeliverSide picks the
 * hook, and DeliverTo lists the receivers on that side's objects before calling them through
 * Guarded. Per-class tables replace repeated casts, and component stamps skip objects known to
 * hold no receiver. Receivers can change the world while they run, so entries are checked again
 * before each side.
 */
#include "platform/physics/detail/Callbacks.h"

#include <array>
#include <exception>
#include <new>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Pairs.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace engine::physics::detail {

namespace {

using Type = PhysicsWorld::CallbackType;

template <class F>
void Guarded(Component& c, const char* hook, F&& fn) {
    // Nothing thrown by a hook gets past here, so DeliverTo goes on to its next target and still
    // shrinks its scratch list at the end.
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(std::string(c.TypeName()) + "." + hook + ": " + ex.what(), c.gameObject().name());
    } catch (...) {
        Log::Error(std::string(c.TypeName()) + "." + hook + ": unknown error", c.gameObject().name());
    }
}

Vector3 BodyVelocity(const ColliderEntry& e) { return e.body ? e.body->body->velocity() : Vector3(0.0f); }

}  // namespace

template <class R>
R* CallbackDelivery::Part(Component& c, const ReceiverKind& kind) {
    if (!kind.receives) return nullptr;
    // The offset counts bytes from the Component part, so it holds only for a component of the
    // class the kind was learnt from.
    return std::launder(reinterpret_cast<R*>(reinterpret_cast<char*>(&c) + kind.offset));
}

template <class R>
R* CallbackDelivery::Receiver(ReceiverTable& table, Component& c) {
    // Kept small enough to inline into the delivery loop: most components hit their slot.
    const TypeKey key = c.typeKey();
    const auto& slot = table.Slot(key);
    // An invalid key takes the slow path even when it equals the slot's key, because it cannot
    // stand for a class.
    if (!(slot.first == key) || !key.IsValid()) return LearnReceiver<R>(table, c);
    return Part<R>(c, slot.second);
}

template <class R>
R* CallbackDelivery::LearnReceiver(ReceiverTable& table, Component& c) {
    const TypeKey key = c.typeKey();
    // Without a valid key the answer is not stored, and the cast runs on each call.
    if (!key.IsValid()) return dynamic_cast<R*>(&c);
    auto it = table.known.find(key);
    if (it == table.known.end()) {
        // The key names the class the component was created as, so where its R part sits
        // relative to its Component part is the same for every component of the key.
        R* r = dynamic_cast<R*>(&c);
        ReceiverKind kind{};
        kind.receives = r != nullptr;
        if (r) kind.offset = reinterpret_cast<const char*>(r) - reinterpret_cast<const char*>(&c);
        // A class without an R part is stored too, so it costs one cast per table and not one per
        // callback.
        it = table.known.emplace(key, kind).first;
    }
    // This may push out another class that shares the slot. That class stays in `known`, so its
    // next miss costs a map lookup and no cast.
    table.Slot(key) = {key, it->second};
    return Part<R>(c, it->second);
}

template <class R, class Call>
void CallbackDelivery::DeliverTo(ColliderEntry& self, int kind, ReceiverTable& table, std::vector<Target<R>>& targets,
                                 Call&& call) {
    GameObject& go = self.collider->gameObject();
    Rigidbody* rb = self.body ? self.body->body : nullptr;
    // The body's object is left out when it is the collider's own, or its receivers would be
    // called twice.
    GameObject* const objects[] = {&go, rb && &rb->gameObject() != &go ? &rb->gameObject() : nullptr};
    const ColliderEntry::NoReceivers now{go.componentsStamp(), objects[1] ? objects[1]->componentsStamp() : 0};
    ColliderEntry::NoReceivers& none = self.noReceivers[static_cast<std::size_t>(kind)];
    if (none.object == now.object && none.body == now.body) return;
    // Only the receivers are listed, before any runs: a receiver may add or remove components.
    const std::size_t start = targets.size();
    for (GameObject* o : objects)
        for (std::size_t i = 0, n = o ? o->componentCount() : 0; i < n; ++i) {
            Component& c = o->componentAt(i);
            if (R* r = Receiver<R>(table, c)) targets.push_back({&c, r});
        }
    const std::size_t end = targets.size();
    if (end == start) {
        // The stamps were read before the walk. Once either object's components change, its stamp
        // no longer matches and the walk is done again.
        none = now;
        return;
    }
    none = {};
    for (std::size_t i = start; i < end; ++i) {
        // A copy, so that the target stays valid if the call makes the vector grow.
        const Target<R> t = targets[i];
        call(*t.component, *t.receiver);
    }
    targets.resize(start);
}

void CallbackDelivery::FillCollision(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other,
                                     bool selfIsA) {
    Collision& c = collision_;
    c.collider = other.collider;
    c.rigidbody = other.body ? other.body->body : nullptr;
    // The other's velocity as seen from this side: self at (2, 0, 0) and other at (-1, 0, 0) give
    // (-3, 0, 0), and the opposite side gets (3, 0, 0).
    c.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
    // The same Collision object serves every side, so the sum and the list must start empty. With
    // no contacts the impulse stays zero.
    c.impulse = Vector3(0.0f);
    c.contacts.clear();
    for (int i = 0; i < cb.contactCount; ++i) {
        const StepContact& sc = pairs_.contacts()[static_cast<std::size_t>(cb.contactBegin + i)];
        ContactPoint p;
        p.point = sc.point;
        // Stored contacts are oriented for a. For b both normal and impulse are negated: (0, 1, 0)
        // becomes (0, -1, 0).
        p.normal = selfIsA ? sc.normal : -sc.normal;
        p.separation = sc.separation;
        p.thisCollider = self.collider;
        p.otherCollider = other.collider;
        c.impulse += selfIsA ? sc.impulse : -sc.impulse;
        c.contacts.push_back(p);
    }
}

void CallbackDelivery::DeliverSide(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA) {
    static constexpr std::array<const char*, 6> kHooks{"OnTriggerEnter",   "OnTriggerStay",   "OnTriggerExit",
                                                       "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    static_assert(static_cast<int>(Type::CollisionExit) == 5, "hooks listed in the order of the types");
    const char* hook = kHooks[static_cast<std::size_t>(cb.type)];
    Collider& otherCollider = *other.collider;
    switch (cb.type) {
        case Type::TriggerEnter:
        case Type::TriggerStay:
        case Type::TriggerExit: {
            DeliverTo(self, 0, triggerReceivers_, triggerTargets_, [&](Component& comp, ITriggerReceiver& r) {
                Guarded(comp, hook, [&] {
                    if (cb.type == Type::TriggerEnter)
                        r.OnTriggerEnter(otherCollider);
                    else if (cb.type == Type::TriggerStay)
                        r.OnTriggerStay(otherCollider);
                    else
                        r.OnTriggerExit(otherCollider);
                });
            });
            break;
        }
        default: {
            // Filled once for all receivers of this side. They get a reference to shared scratch,
            // which the next collision side overwrites.
            FillCollision(cb, self, other, selfIsA);
            DeliverTo(self, 1, collisionReceivers_, collisionTargets_, [&](Component& comp, ICollisionReceiver& r) {
                Guarded(comp, hook, [&] {
                    if (cb.type == Type::CollisionEnter)
                        r.OnCollisionEnter(collision_);
                    else if (cb.type == Type::CollisionStay)
                        r.OnCollisionStay(collision_);
                    else
                        r.OnCollisionExit(collision_);
                });
            });
            break;
        }
    }
}

void CallbackDelivery::Arm() {
    delivered_ = false;
    // While this count stands, the entry pointers held by the pending callbacks can be used
    // without a lookup.
    departuresAtArm_ = pairs_.departures();
}

void CallbackDelivery::Deliver() {
    if (delivered_) return;
    // Set before the loop, so a Deliver called from inside a receiver returns at once.
    delivered_ = true;
    const std::vector<PendingCallback>& pending = pairs_.pending();
    // The entries found with a callback hold until a collider leaves the world (a receiver may
    // remove one); from then on they are looked up again, and a callback whose collider has gone
    // is not delivered further.
    auto current = [this](const PendingCallback& cb, ColliderEntry*& a, ColliderEntry*& b) {
        // With 7 departures at Arm and 7 now, the stored pointers are used. At 8, this and all
        // later callbacks look both colliders up by key.
        if (pairs_.departures() == departuresAtArm_) return true;
        a = sim_.FindCollider(cb.key.a());
        b = sim_.FindCollider(cb.key.b());
        return a && b;
    };
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Copied because a receiver runs while `cb` is still needed for the second side.
        const PendingCallback cb = pending[i];
        ColliderEntry* a = cb.a;
        ColliderEntry* b = cb.b;
        if (!current(cb, a, b)) continue;
        DeliverSide(cb, *a, *b, true);
        // The first side may have removed either collider; if one is gone, the second side is not
        // called.
        if (!current(cb, a, b)) continue;
        DeliverSide(cb, *b, *a, false);
    }
}

}  // namespace engine::physics::detail
