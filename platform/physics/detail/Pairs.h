#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

struct Simulation;

struct PairKey {
    // The two collider ids, the lower first, in one word whose unsigned order is theirs: keys are
    // compared often.
    std::uint64_t ids = Pack(0, 0);
    bool trigger = false;

    static PairKey Of(int x, int y, bool trigger) {
        PairKey k;
        k.ids = y < x ? Pack(y, x) : Pack(x, y);
        k.trigger = trigger;
        return k;
    }
    int a() const { return Unbiased(ids >> 32); }  // the lower id
    int b() const { return Unbiased(ids); }
    friend bool operator==(const PairKey& x, const PairKey& y) { return x.ids == y.ids && x.trigger == y.trigger; }
    friend bool operator<(const PairKey& x, const PairKey& y) {
        return x.ids != y.ids ? x.ids < y.ids : x.trigger < y.trigger;
    }

private:
    // The sign bit flipped makes signed order unsigned.
    static std::uint64_t Pack(int a, int b) {
        auto biased = [](int v) { return std::uint64_t(std::uint32_t(v) ^ 0x80000000u); };
        return biased(a) << 32 | biased(b);
    }
    static int Unbiased(std::uint64_t word) { return static_cast<int>(std::uint32_t(word) ^ 0x80000000u); }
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
    // The colliders' entries: a collider leaves its pairs before it leaves the world, so these
    // stay valid while the pair is listed.
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
};

struct PendingCallback {
    PhysicsWorld::CallbackType type;
    PairKey key;
    int contactBegin = 0;
    int contactCount = 0;
    // The colliders' entries when the callback was found; valid until the tracker's departures()
    // grows.
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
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
    // exit callbacks against the pairs of the step before. They are written to `log` by WriteLog,
    // or before a collider leaves the world: few steps are asked for them.
    void FindPairs(std::vector<PhysicsWorld::CallbackRecord>& log);
    // Writes the last step's callbacks to FindPairs' log, unless written already.
    void WriteLog();
    // A collider that leaves the world leaves its pairs without exit callbacks (and leaves
    // them before its entry goes).
    void DropPairsOf(int id);
    // Grows with every DropPairsOf: while it stays, the entries the tracker found stay valid.
    std::uint64_t departures() const { return departures_; }

    const std::vector<Pair>& pairs() const { return pairs_; }
    const std::vector<PendingCallback>& pending() const { return pending_; }
    const std::vector<StepContact>& contacts() const { return contacts_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // True when the pair is a trigger pair against a triangle mesh, answered into meshTouches_.
    bool AnswerMeshTrigger(const btCollisionObject* o0, const btCollisionObject* o1);

    // A contact of the step as found, and its place in the sorted order: by pair, then by arrival.
    struct Arrival {
        StepContact contact;
        ColliderEntry* a;  // of key.a()
        ColliderEntry* b;
    };
    struct Rank {
        std::uint64_t ids;
        std::uint32_t triggerAndSeq;  // trigger << 31 | seq
        friend bool operator<(Rank x, Rank y) {
            return x.ids != y.ids ? x.ids < y.ids : x.triggerAndSeq < y.triggerAndSeq;
        }
    };
    // Lists a contact of the step, to be filled in.
    StepContact& Arrive(ColliderEntry* c0, ColliderEntry* c1, bool trigger);
    // contacts_ and nextPairs_ from the arrivals.
    void GroupContacts();
    // pending_ from nextPairs_ against pairs_.
    void CompareWithLastStep();

    Simulation& sim_;
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> meshTouches_;  // this step's, mesh first
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<Arrival> arrivals_;
    std::vector<Rank> ranks_;
    std::vector<Rank> sortedRanks_;
    std::vector<std::uint32_t> lastOrder_;  // the last sort's arrivals, in sorted order
    std::vector<StepContact> contacts_;  // contacts of the last step, grouped by pair
    std::vector<PendingCallback> pending_;
    std::vector<std::uint8_t> existed_;  // per next pair: whether it was a pair the step before
    std::uint64_t departures_ = 0;
    std::vector<PhysicsWorld::CallbackRecord>* log_ = nullptr;
    bool logWritten_ = true;  // pending_ is in *log_
};

}  // namespace engine::physics::detail
