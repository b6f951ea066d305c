#include "platform/physics/detail/Pairs.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/MeshOverlap.h"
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
    if (!self.AnswerMeshTrigger(o0, o1)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

namespace {

// A convex collider against a triangle mesh, trying first the triangle it touched last.
bool Touches(ColliderEntry& probe, const btTransform& probeWorld, ColliderEntry& mesh, const btTransform& meshWorld) {
    auto& hints = probe.touchHints;
    if (hints[0].mesh != &mesh) {
        std::swap(hints[0], hints[1]);
        if (hints[0].mesh != &mesh) hints[0] = {&mesh};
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
    const btTransform meshWorld = mesh->object->getWorldTransform();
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

void PairTracker::FindPairs(std::vector<PhysicsWorld::CallbackRecord>& log) {
    contacts_.clear();
    for (const auto& [c0, c1] : meshTouches_) {
        if (!sim_.CollidersMayPair(c0, c1)) continue;
        StepContact sc{};
        const bool swap = c1->id < c0->id;
        sc.key.a = swap ? c1->id : c0->id;
        sc.key.b = swap ? c0->id : c1->id;
        sc.key.trigger = true;
        sc.seq = static_cast<int>(contacts_.size());
        contacts_.push_back(sc);
    }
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
            StepContact sc;
            const bool swap = c1->id < c0->id;
            sc.key.a = swap ? c1->id : c0->id;
            sc.key.b = swap ? c0->id : c1->id;
            sc.key.trigger = c0->trigger || c1->trigger;
            // Bullet's normal points from body1 towards body0.
            const Vector3 n01 = FromBt(p.m_normalWorldOnB);
            sc.normal = swap ? -n01 : n01;
            sc.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
            sc.separation = p.getDistance();
            sc.impulse = sc.normal * p.getAppliedImpulse();
            sc.seq = static_cast<int>(contacts_.size());
            contacts_.push_back(sc);
        }
    }
    // A stable order without the scratch buffer a stable sort allocates.
    std::sort(contacts_.begin(), contacts_.end(), [](const StepContact& x, const StepContact& y) {
        if (!(x.key == y.key)) return x.key < y.key;
        return x.seq < y.seq;
    });
    nextPairs_.clear();
    for (std::size_t i = 0; i < contacts_.size();) {
        std::size_t j = i;
        while (j < contacts_.size() && contacts_[j].key == contacts_[i].key) ++j;
        nextPairs_.push_back(Pair{contacts_[i].key, static_cast<int>(i), static_cast<int>(j - i)});
        i = j;
    }
    // Enters in pair order, then stays in pair order, then exits.
    pending_.clear();
    for (const bool enters : {true, false}) {
        std::size_t k = 0;
        for (const Pair& p : nextPairs_) {
            while (k < pairs_.size() && pairs_[k].key < p.key) ++k;
            const bool existed = k < pairs_.size() && pairs_[k].key == p.key;
            if (existed == enters) continue;
            PendingCallback cb;
            cb.key = p.key;
            cb.contactBegin = p.contactBegin;
            cb.contactCount = p.contactCount;
            cb.type = p.key.trigger ? (existed ? Type::TriggerStay : Type::TriggerEnter)
                                    : (existed ? Type::CollisionStay : Type::CollisionEnter);
            pending_.push_back(cb);
        }
    }
    std::size_t k = 0;
    for (const Pair& p : pairs_) {
        while (k < nextPairs_.size() && nextPairs_[k].key < p.key) ++k;
        if (k < nextPairs_.size() && nextPairs_[k].key == p.key) continue;
        PendingCallback cb;
        cb.key = p.key;
        cb.type = p.key.trigger ? Type::TriggerExit : Type::CollisionExit;
        pending_.push_back(cb);
    }
    pairs_.swap(nextPairs_);
    // Most records name the same colliders step after step: keep their handles then.
    log.resize(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const PendingCallback& cb = pending_[i];
        PhysicsWorld::CallbackRecord& record = log[i];
        record.type = cb.type;
        auto keep = [this](Ref<Collider>& ref, int id) {
            ColliderEntry* e = sim_.FindCollider(id);
            Collider* c = e ? e->collider : nullptr;
            if (!c)
                ref = Ref<Collider>();
            else if (ref.get() != c)
                ref = Ref<Collider>(c);
        };
        keep(record.a, cb.key.a);
        keep(record.b, cb.key.b);
    }
}

void PairTracker::DropPairsOf(int id) {
    std::erase_if(pairs_, [id](const Pair& p) { return p.key.a == id || p.key.b == id; });
}

}  // namespace engine::physics::detail
