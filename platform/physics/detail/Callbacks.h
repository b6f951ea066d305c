#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/detail/Entries.h"
#include "platform/runtime/TypeKey.h"

namespace engine {
class Component;
}

namespace engine::physics {
class ICollisionReceiver;
class ITriggerReceiver;
}  // namespace engine::physics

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
    void Arm();
    // Runs them, once.
    void Deliver();

private:
    // The component as a receiver of R, or null. Whether a class receives, and where its receiver
    // part sits, is learnt once per class: the cast that tells is not cheap.
    struct ReceiverKind {
        bool receives;
        std::ptrdiff_t offset;  // of the receiver part from the Component part
    };
    struct ReceiverTable {
        std::unordered_map<TypeKey, ReceiverKind> known;
        // The classes asked about lately, one slot per key's hash: a step asks about the same few
        // dozen (a racer's object alone holds over twenty classes). The keys are addresses of
        // static records, spaced alike: a multiplicative hash spreads them over the slots.
        std::array<std::pair<TypeKey, ReceiverKind>, 128> recent{};
        std::pair<TypeKey, ReceiverKind>& Slot(const TypeKey& key) {
            return recent[static_cast<std::uint64_t>(key.Hash() >> 3) * 0x9E3779B97F4A7C15ull >> 57];
        }
    };
    template <class R>
    static R* Part(Component& c, const ReceiverKind& kind);
    template <class R>
    static R* Receiver(ReceiverTable& table, Component& c);
    // The slot missed: asks the table (or the cast) and fills the slot.
    template <class R>
    [[gnu::noinline]] static R* LearnReceiver(ReceiverTable& table, Component& c);
    // A receiver found on one side, with the component it is part of (named in errors).
    template <class R>
    struct Target {
        Component* component;
        R* receiver;
    };
    // Calls `call(component, receiver)` for the receivers among the components of the collider's
    // object and then of its body's, as they are when it starts.
    // `kind` is the side's slot in ColliderEntry::noReceivers.
    template <class R, class Call>
    void DeliverTo(ColliderEntry& self, int kind, ReceiverTable& table, std::vector<Target<R>>& targets,
                   Call&& call);
    void FillCollision(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA);
    void DeliverSide(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA);

    Simulation& sim_;
    PairTracker& pairs_;
    bool delivered_ = true;
    std::uint64_t departuresAtArm_ = 0;  // the tracker's departures() when its callbacks were found
    // Scratch.
    std::vector<Target<ITriggerReceiver>> triggerTargets_;
    std::vector<Target<ICollisionReceiver>> collisionTargets_;
    Collision collision_;
    ReceiverTable triggerReceivers_;
    ReceiverTable collisionReceivers_;
};

}  // namespace engine::physics::detail
