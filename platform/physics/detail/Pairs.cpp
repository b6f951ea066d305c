#include "platform/physics/detail/Pairs.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/MeshOverlap.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/physics/detail/Simulation.h"

namespace engine::physics::detail {

namespace {
// Manifold points closer than this count as touching.
constexpr btScalar kTouchDistance = btScalar(1e-3);
using Type = PhysicsWorld::CallbackType;
}  // namespace

PairTracker::PairTracker(Simulation& sim) : sim_(sim) {
    sim_.dispatcher.pairs = this;
    sim_.dispatcher.setNearCallback(&PairTracker::NearCallback);
}

void PairTracker::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    PairTracker& self = *static_cast<Dispatcher&>(dispatcher).pairs;
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (self.AnswerMeshTrigger(o0, o1)) return;
    Shapes::BulletTrees(*o0);
    Shapes::BulletTrees(*o1);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

namespace {

// A convex collider against a triangle mesh, trying first the triangle it touched last.
bool Touches(ColliderEntry& probe, const btTransform& probeWorld, ColliderEntry& mesh, const btTransform& meshWorld) {
    auto& hints = probe.touchHints;
    if (hints[0].mesh != &mesh) {
        std::swap(hints[0], hints[1]);
        if (hints[0].mesh != &mesh) {
            hints[0] = {};
            hints[0].mesh = &mesh;
        }
    }
    return ConvexTouchesMesh(*static_cast<const btConvexShape*>(probe.shape.get()), probeWorld, mesh, meshWorld,
                             kTouchDistance, hints[0]);
}

}  // namespace

bool PairTracker::AnswerMeshTrigger(const btCollisionObject* o0, const btCollisionObject* o1) {
    // One side a standalone triangle mesh, the other convex: a standalone collider, or a body whose
    // solid colliders all are. At least one of the two is a trigger.
    auto standalone = [](const btCollisionObject* o) {
        return o->getUserIndex() == kColliderKind ? static_cast<ColliderEntry*>(o->getUserPointer()) : nullptr;
    };
    ColliderEntry* mesh = standalone(o0);
    const btCollisionObject* other = o1;
    if (!mesh || !IsTriangleMesh(*mesh)) {
        mesh = standalone(o1);
        other = o0;
        if (!mesh || !IsTriangleMesh(*mesh)) return false;
    }
    const btTransform& meshWorld = mesh->object->getWorldTransform();
    if (ColliderEntry* probe = standalone(other)) {
        if (!(mesh->trigger || probe->trigger) || !probe->shape || !probe->shape->isConvex()) return false;
        if (Touches(*probe, other->getWorldTransform(), *mesh, meshWorld)) meshTouches_.emplace_back(mesh, probe);
        return true;
    }
    if (other->getUserIndex() != kBodyKind || !mesh->trigger) return false;
    const auto* body = static_cast<const BodyEntry*>(other->getUserPointer());
    for (const ColliderEntry* s : body->solids)
        if (!s->shape || !s->shape->isConvex()) return false;
    for (ColliderEntry* s : body->solids)
        if (Touches(*s, sim_.ShapeWorld(*s), *mesh, meshWorld)) meshTouches_.emplace_back(mesh, s);
    return true;
}

// Inline into FindPairs' two loops: it runs for every contact of a step.
[[gnu::always_inline]] inline StepContact& PairTracker::Arrive(ColliderEntry* c0, ColliderEntry* c1, bool trigger) {
    const PairKey key = PairKey::Of(c0->id, c1->id, trigger);
    const bool swap = c1->id < c0->id;
    const auto seq = static_cast<std::uint32_t>(arrivals_.size());
    ranks_.push_back(Rank{key.ids, std::uint32_t(trigger) << 31 | seq});
    Arrival& arrival = arrivals_.emplace_back();
    arrival.a = swap ? c1 : c0;
    arrival.b = swap ? c0 : c1;
    arrival.contact.key = key;
    arrival.contact.seq = static_cast<int>(seq);
    return arrival.contact;
}

void PairTracker::FindPairs(std::vector<PhysicsWorld::CallbackRecord>& log) {
    arrivals_.clear();
    ranks_.clear();
    for (const auto& [c0, c1] : meshTouches_)
        if (sim_.CollidersMayPair(c0, c1)) Arrive(c0, c1, true);
    const int manifolds = sim_.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = sim_.dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kTouchDistance) continue;
            ColliderEntry* c0 = sim_.Resolve(m->getBody0(), p.m_index0);
            ColliderEntry* c1 = sim_.Resolve(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1 || !sim_.CollidersMayPair(c0, c1)) continue;
            StepContact& sc = Arrive(c0, c1, c0->trigger || c1->trigger);
            const bool swap = c1->id < c0->id;
            // Bullet's normal points from body1 towards body0.
            const Vector3 n01 = FromBt(p.m_normalWorldOnB);
            sc.normal = swap ? -n01 : n01;
            sc.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
            sc.separation = p.getDistance();
            sc.impulse = sc.normal * p.getAppliedImpulse();
        }
    }
    GroupContacts();
    CompareWithLastStep();
    pairs_.swap(nextPairs_);
    log_ = &log;
    logWritten_ = false;
}

void PairTracker::WriteLog() {
    // The entries are valid: a departure writes the log before it.
    if (logWritten_) return;
    logWritten_ = true;
    std::vector<PhysicsWorld::CallbackRecord>& log = *log_;
    // Most records name the same colliders step after step: keep their handles then.
    log.resize(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const PendingCallback& cb = pending_[i];
        PhysicsWorld::CallbackRecord& record = log[i];
        record.type = cb.type;
        auto keep = [](Ref<Collider>& ref, Collider* c) {
            if (!c)
                ref = Ref<Collider>();
            else if (ref.get() != c)
                ref = Ref<Collider>(c);
        };
        keep(record.a, cb.a->collider);
        keep(record.b, cb.b->collider);
    }
}

void PairTracker::GroupContacts() {
    // By pair, in the order of arrival within one: the ranks are a few words and unique, so their
    // sorted order is the one order in which each is below the next. The step's contacts mostly
    // arrive as the last step's did (the pairs come in the pair cache's order), so the last step's
    // order of arrivals is tried first and kept when it sorts them; else a plain sort, which needs
    // no stable sort's scratch buffer.
    const std::size_t n = ranks_.size();
    bool sorted = lastOrder_.size() == n;
    if (sorted) {
        sortedRanks_.resize(n);
        for (std::size_t i = 0; i < n && sorted; ++i) {
            sortedRanks_[i] = ranks_[lastOrder_[i]];
            sorted = i == 0 || sortedRanks_[i - 1] < sortedRanks_[i];
        }
    }
    if (sorted) {
        ranks_.swap(sortedRanks_);
    } else {
        std::sort(ranks_.begin(), ranks_.end());
        lastOrder_.resize(n);
        for (std::size_t i = 0; i < n; ++i) lastOrder_[i] = ranks_[i].triggerAndSeq & 0x7fffffffu;
    }
    contacts_.resize(n);
    nextPairs_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Arrival& arrival = arrivals_[ranks_[i].triggerAndSeq & 0x7fffffffu];
        contacts_[i] = arrival.contact;
        if (!nextPairs_.empty() && nextPairs_.back().key == arrival.contact.key)
            ++nextPairs_.back().contactCount;
        else
            nextPairs_.push_back(Pair{arrival.contact.key, static_cast<int>(i), 1, arrival.a, arrival.b});
    }
}

void PairTracker::CompareWithLastStep() {
    // Both lists are sorted and without repeats: one walk tells which pairs are new.
    const Pair* next = nextPairs_.data();
    const Pair* last = pairs_.data();
    const std::size_t nextCount = nextPairs_.size();
    const std::size_t lastCount = pairs_.size();
    existed_.resize(nextCount);
    std::uint8_t* existed = existed_.data();
    std::size_t kept = 0;
    for (std::size_t i = 0, k = 0; i < nextCount; ++i) {
        while (k < lastCount && last[k].key < next[i].key) ++k;
        const bool found = k < lastCount && last[k].key == next[i].key;
        existed[i] = found;
        kept += found;
        k += found;
    }
    // Enters in pair order, then stays in pair order, then exits: the stays start after the
    // enters, whose count is known.
    pending_.resize(nextCount + lastCount - kept);
    PendingCallback* enter = pending_.data();
    PendingCallback* stay = enter + (nextCount - kept);
    for (std::size_t i = 0; i < nextCount; ++i) {
        const Pair& p = next[i];
        const bool enters = !existed[i];
        const Type type = p.key.trigger ? (enters ? Type::TriggerEnter : Type::TriggerStay)
                                        : (enters ? Type::CollisionEnter : Type::CollisionStay);
        *(enters ? enter++ : stay++) = PendingCallback{type, p.key, p.contactBegin, p.contactCount, p.a, p.b};
    }
    if (kept == lastCount) return;
    PendingCallback* exits = stay;
    for (std::size_t k = 0, i = 0; k < lastCount; ++k) {
        const Pair& p = last[k];
        while (i < nextCount && next[i].key < p.key) ++i;
        if (i < nextCount && next[i].key == p.key) continue;
        *exits++ = PendingCallback{p.key.trigger ? Type::TriggerExit : Type::CollisionExit, p.key, 0, 0, p.a, p.b};
    }
}

void PairTracker::DropPairsOf(int id) {
    WriteLog();
    ++departures_;
    std::erase_if(pairs_, [id](const Pair& p) { return p.key.a() == id || p.key.b() == id; });
}

}  // namespace engine::physics::detail
