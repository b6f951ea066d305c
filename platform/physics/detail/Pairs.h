#pragma once

#include <utility>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

struct Simulation;

struct PairKey {
    int a = 0;  // lower collider id
    int b = 0;
    bool trigger = false;
    friend bool operator==(const PairKey&, const PairKey&) = default;
    friend bool operator<(const PairKey& x, const PairKey& y) {
        if (x.a != y.a) return x.a < y.a;
        if (x.b != y.b) return x.b < y.b;
        return x.trigger < y.trigger;
    }
};

struct StepContact {
    PairKey key;
    Vector3 point;
    Vector3 normal;  // from b towards a
    float separation;
    Vector3 impulse;  // on a
    int seq = 0;      // place in the step's order, which sorting keeps among a pair's contacts
};

struct Pair {
    PairKey key;
    int contactBegin = 0;
    int contactCount = 0;
};

struct PendingCallback {
    PhysicsWorld::CallbackType type;
    PairKey key;
    int contactBegin = 0;
    int contactCount = 0;
};

// The touching pairs of colliders, step to step, and the callbacks their changes call for.
//
// Trigger pairs against a triangle mesh need only know whether they touch: the simulation hands
// them to the tracker, which answers them by the first touching triangle and makes no contact
// points for them.
class PairTracker {
public:
    explicit PairTracker(Simulation& sim);

    // Before a step: forgets the trigger touches of the step before.
    void BeginStep() { meshTouches_.clear(); }

    // After a step: the pairs touching now from the simulation's contacts, and the enter, stay and
    // exit callbacks against the pairs of the step before (also written to `log`).
    void FindPairs(std::vector<PhysicsWorld::CallbackRecord>& log);
    // A collider that leaves the world leaves its pairs without exit callbacks.
    void DropPairsOf(int id);

    const std::vector<Pair>& pairs() const { return pairs_; }
    const std::vector<PendingCallback>& pending() const { return pending_; }
    const std::vector<StepContact>& contacts() const { return contacts_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // True when the pair is a trigger pair against a triangle mesh, answered into meshTouches_.
    bool AnswerMeshTrigger(const btCollisionObject* o0, const btCollisionObject* o1);

    Simulation& sim_;
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> meshTouches_;  // this step's, mesh first
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<StepContact> contacts_;  // contacts of the last step, grouped by pair
    std::vector<PendingCallback> pending_;
};

}  // namespace engine::physics::detail
