#include "platform/physics/detail/Simulation.h"

namespace engine::physics::detail {

Simulation::Simulation() {
    dynamics.setGravity(btVector3(0, 0, 0));  // per-body gravity, set every step
    // A step refreshes the bounds of active objects only. Standalone colliders sleep: the pose push
    // refreshes them when they move, so a step does not touch every piece of a course.
    dynamics.setForceUpdateAllAabbs(false);
    // New pairs of moved objects are found once per step, by one pass of the moving objects' tree
    // against the others, instead of a tree search at every move (a query's push moves a few
    // objects each time). Pairs only matter to the step, and callbacks come in pair order.
    broadphase.m_deferedcollide = true;
    filter.sim = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    layerMatrix.fill(0xFFFFFFFFu);
    dynamics.setInternalTickCallback(&Simulation::BeforeTick, this, true);
    dynamics.setInternalTickCallback(&Simulation::AfterTick, this, false);
}

void Simulation::BeforeTick(btDynamicsWorld* world, btScalar) {
    auto& sim = *static_cast<Simulation*>(world->getWorldUserInfo());
    const btDbvtBroadphase& bp = sim.broadphase;
    // The step's pair search moves this stage's objects (those not moved since) into the resting tree.
    sim.retiring.clear();
    for (const btDbvtProxy* p = bp.m_stageRoots[(bp.m_stageCurrent + 1) % btDbvtBroadphase::STAGECOUNT]; p;
         p = p->links[1])
        sim.retiring.push_back(p);
}

void Simulation::AfterTick(btDynamicsWorld* world, btScalar) {
    auto& sim = *static_cast<Simulation*>(world->getWorldUserInfo());
    // Nothing leaves the world during a step, so each of them is still there.
    for (const btDbvtProxy* p : sim.retiring)
        if (p->stage == btDbvtBroadphase::STAGECOUNT) {
            ++sim.restingEpoch;
            break;
        }
    sim.retiring.clear();
}

void Simulation::NoteMoving(const btCollisionObject& o) {
    if (o.getUserIndex() == kColliderKind) {
        const auto* e = static_cast<const ColliderEntry*>(o.getUserPointer());
        if (e->layer < 0 || e->layer > 31) return;  // no query hits it
        (e->trigger ? movingTriggerLayers : movingSolidLayers) |= 1u << e->layer;
    } else if (o.getUserIndex() == kBodyKind) {
        movingSolidLayers |= static_cast<const BodyEntry*>(o.getUserPointer())->layerBits;
    }
}

void Simulation::UpdateBounds(btCollisionObject& o) {
    if (o.isStaticObject()) {
        // What the world's own update does for an object it neither sweeps nor checks for runaway
        // size (a collider's own object): the shape's bounds at its pose grown by the contact
        // threshold, handed straight to the broadphase without the virtual calls on the way.
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        broadphase.setAabb(o.getBroadphaseHandle(), lo - grow, hi + grow, &dispatcher);
    } else {
        dynamics.updateSingleAabb(&o);
    }
    NoteMoving(o);
}

void Simulation::RecountMoving() {
    movingSolidLayers = movingTriggerLayers = 0;
    for (int stage = 0; stage < btDbvtBroadphase::STAGECOUNT; ++stage)
        for (const btDbvtProxy* p = broadphase.m_stageRoots[stage]; p; p = p->links[1])
            NoteMoving(*static_cast<const btCollisionObject*>(p->m_clientObject));
}

Simulation::~Simulation() {
    for (auto& b : bodies)
        if (b->inDynamics) dynamics.removeRigidBody(b->rb.get());
    for (auto& c : colliders)
        if (c->object) dynamics.removeCollisionObject(c->object.get());
}

bool Simulation::LayerBitsCollide(std::uint32_t bitsA, std::uint32_t bitsB) const {
    for (int la = 0; la < 32; ++la) {
        if (!((bitsA >> la) & 1u)) continue;
        if (layerMatrix[static_cast<std::size_t>(la)] & bitsB) return true;
    }
    return false;
}

bool Simulation::CollidersMayPair(const ColliderEntry* a, const ColliderEntry* b) const {
    if (a->body && a->body == b->body) return false;
    if (!LayersCollide(a->layer, b->layer)) return false;
    if (a->trigger || b->trigger) return a->body || b->body;
    return DynamicBody(a->body) || DynamicBody(b->body);
}

bool Simulation::ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    struct Side {
        const BodyEntry* body = nullptr;
        bool trigger = false;
        std::uint32_t layers = 0;
    };
    auto describe = [](const btCollisionObject* o) {
        Side s;
        if (o->getUserIndex() == kBodyKind) {
            const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
            s.body = b;
            s.layers = b->layerBits;
        } else {
            const auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
            s.body = c->body;
            s.trigger = c->trigger;
            s.layers = 1u << (c->layer & 31);
        }
        return s;
    };
    const Side a = describe(o0);
    const Side b = describe(o1);
    if (a.body && a.body == b.body) return false;
    if (!LayerBitsCollide(a.layers, b.layers)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return DynamicBody(a.body) || DynamicBody(b.body);
}

ColliderEntry* Simulation::Resolve(const btCollisionObject* o, int index) const {
    if (o->getUserIndex() == kColliderKind) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyKind) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
    if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[static_cast<std::size_t>(index)];
    if (b->solids.size() == 1) return b->solids[0];
    return nullptr;
}

btTransform Simulation::ShapeWorld(const ColliderEntry& e) const {
    if (e.object) return e.object->getWorldTransform();
    if (e.body && e.body->rb && e.childIndex >= 0)
        return e.body->rb->getWorldTransform() * e.body->compound->getChildTransform(e.childIndex);
    return ToBt(e.position + e.rotation * (e.scale * e.center), e.rotation);
}

}  // namespace engine::physics::detail
