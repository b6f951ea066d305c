#include "platform/physics/detail/Simulation.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Math.h"

namespace engine::physics::detail {

namespace {

// Whether Bullet's implicit gyroscopic term of `body` is a vector of zeros added to an external
// torque impulse of positive zeros. The impulse is the torque (positive zeros) through the world's
// inverse inertia (finite, its diagonal never negative) times the step: each part a sum whose
// first term is a positive zero, so positive. The term works on the angular velocity (zeros)
// through finite products only: the pose and the inertia bounded, so its rotation and its
// Jacobian's determinant stay finite.
bool StillInRotation(const btRigidBody& body, btScalar step) {
    const btVector3& w = body.getAngularVelocity();
    if (w.x() != btScalar(0) || w.y() != btScalar(0) || w.z() != btScalar(0)) return false;
    const btVector3& torque = body.getTotalTorque();
    if (std::bit_cast<std::uint32_t>(torque.x()) | std::bit_cast<std::uint32_t>(torque.y()) |
        std::bit_cast<std::uint32_t>(torque.z()))
        return false;
    if (!(step > btScalar(0) && step < BT_LARGE_FLOAT)) return false;
    const btMatrix3x3& inv = body.getInvInertiaTensorWorld();
    // A zero times each part: zeros while every part is finite, else not a number (rows at once).
    const btVector3 zero = (inv[0] + inv[1] + inv[2]) * btScalar(0);
    if (!(zero.x() == btScalar(0) && zero.y() == btScalar(0) && zero.z() == btScalar(0)) ||
        std::signbit(inv[0][0]) || std::signbit(inv[1][1]) || std::signbit(inv[2][2]))
        return false;
    // The term turns by the rotation the basis gives, whose parts stay finite while the basis's
    // are bounded (each is a difference of two of them over a root of at least one).
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 size = basis[0].absolute() + basis[1].absolute() + basis[2].absolute();
    if (!(size.x() < btScalar(1e18) && size.y() < btScalar(1e18) && size.z() < btScalar(1e18))) return false;
    const btVector3& local = body.getInvInertiaDiagLocal();
    for (int i = 0; i < 3; ++i)
        if (local[i] != btScalar(0) && !(local[i] >= btScalar(1e-10) && local[i] <= btScalar(1e10))) return false;
    return true;
}

// Whether Bullet's damping by `damping` over a finite, positive step leaves `v` as it is, bit for bit.
bool Undamped(const btVector3& v, btScalar damping) {
    if (damping == btScalar(0)) return true;
    return damping > btScalar(0) && damping < btScalar(1) && v.x() == btScalar(0) && v.y() == btScalar(0) &&
           v.z() == btScalar(0);
}

}  // namespace

void World::Predict(btRigidBody& body, btScalar timeStep, btTransform& predicted) {
    const btTransform& now = body.getWorldTransform();
    const btVector3& spin = body.getAngularVelocity();
    const btVector4 spinAndStep(spin.x(), spin.y(), spin.z(), timeStep);
    Turn& turn = turns_[static_cast<std::size_t>(body.getWorldArrayIndex()) % turns_.size()];
    if (Bits::Same(turn.basis, now.getBasis()) && Bits::Same(turn.spinAndStep, spinAndStep)) {
        // Bullet's motion moves the origin by the linear velocity over the step, the same sum.
        predicted.setOrigin(now.getOrigin() + body.getLinearVelocity() * timeStep);
        predicted.setBasis(turn.out);
        return;
    }
    turn.basis = now.getBasis();
    turn.spinAndStep = spinAndStep;
    body.predictIntegratedTransform(timeStep, predicted);
    turn.out = predicted.getBasis();
}

bool World::MaySweep() const {
    if (!getDispatchInfo().m_useContinuous) return false;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != btScalar(0)) return true;
    return false;
}

void World::predictUnconstraintMotion(btScalar timeStep) {
    const bool forward = timeStep > btScalar(0) && std::isfinite(timeStep);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        if (!forward || !Undamped(body->getLinearVelocity(), body->getLinearDamping()) ||
            !Undamped(body->getAngularVelocity(), body->getAngularDamping()))
            body->applyDamping(timeStep);
        Predict(*body, timeStep, body->getInterpolationWorldTransform());
    }
}

void World::integrateTransforms(btScalar timeStep) {
    // Bullet's pass moves a sweeping body only as far as its first hit, and may push bodies apart
    // along their predicted contacts: its own pass then.
    if (m_applySpeculativeContactRestitution || MaySweep()) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(btScalar(1));
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        Predict(*body, timeStep, predicted);
        body->proceedToTransform(predicted);
    }
}

void Solver::convertBodies(btCollisionObject** bodies, int numBodies, const btContactSolverInfo& info) {
    constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    still_.clear();
    for (int i = 0; i < numBodies; ++i) {
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body || (body->getFlags() & kGyroscopic) != BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY ||
            !StillInRotation(*body, info.m_timeStep))
            continue;
        body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        still_.push_back(body);
    }
    btSequentialImpulseConstraintSolver::convertBodies(bodies, numBodies, info);
    for (btRigidBody* body : still_) body->setFlags(body->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
}

void World::createPredictiveContacts(btScalar timeStep) {
    if (MaySweep()) {
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        return;
    }
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(btScalar(1));
}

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
    const auto* proxy = static_cast<const btDbvtProxy*>(o.getBroadphaseHandle());
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT) ++restingPoses;  // its bounds came out the same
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
    // A collider has one layer, a body a few: only the layers present are looked at.
    for (std::uint32_t rest = bitsA; rest; rest &= rest - 1)
        if (layerMatrix[static_cast<std::size_t>(std::countr_zero(rest))] & bitsB) return true;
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
