#include "platform/physics/detail/Simulation.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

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

// Access to a compound's cached local box, which Bullet keeps protected.
struct CompoundBox : btCompoundShape {
    static const btVector3& Min(const btCompoundShape& s) { return s.*(&CompoundBox::m_localAabbMin); }
    static const btVector3& Max(const btCompoundShape& s) { return s.*(&CompoundBox::m_localAabbMax); }
};

#if defined(__SSE2__)
// Part i of v in every lane.
template <int i>
[[gnu::always_inline]] inline __m128 Splat(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(i, i, i, i));
}

// btCompoundShape::getAabb, step for step: the local box's centre and half extents (zeros without
// children) grown by the margin, turned by the basis. Four lanes at once: lane i of a sum over the
// basis's columns is the dot product with row i, each product and sum in Bullet's order; the
// fourth lane of each corner is a zero, as Bullet's vector operators leave it.
[[gnu::always_inline]] inline void CompoundBounds(const btCompoundShape& shape, const btTransform& t, __m128& lo,
                                                  __m128& hi) {
    __m128 half = _mm_setzero_ps();
    __m128 centre = _mm_setzero_ps();
    if (shape.getNumChildShapes() != 0) {
        const __m128 localMin = _mm_loadu_ps(&CompoundBox::Min(shape).x());
        const __m128 localMax = _mm_loadu_ps(&CompoundBox::Max(shape).x());
        half = _mm_mul_ps(_mm_sub_ps(localMax, localMin), _mm_set1_ps(0.5f));
        centre = _mm_mul_ps(_mm_add_ps(localMax, localMin), _mm_set1_ps(0.5f));
    }
    half = _mm_add_ps(half, _mm_set1_ps(shape.btCompoundShape::getMargin()));
    const btMatrix3x3& basis = t.getBasis();
    __m128 c0 = _mm_loadu_ps(&basis[0].x());
    __m128 c1 = _mm_loadu_ps(&basis[1].x());
    __m128 c2 = _mm_loadu_ps(&basis[2].x());
    __m128 c3 = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 a0 = _mm_and_ps(c0, magnitude);
    const __m128 a1 = _mm_and_ps(c1, magnitude);
    const __m128 a2 = _mm_and_ps(c2, magnitude);
    const __m128 c = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Splat<0>(centre), c0), _mm_mul_ps(Splat<1>(centre), c1)),
                                           _mm_mul_ps(Splat<2>(centre), c2)),
                                _mm_loadu_ps(&t.getOrigin().x()));
    const __m128 extent = _mm_add_ps(_mm_add_ps(_mm_mul_ps(Splat<0>(half), a0), _mm_mul_ps(Splat<1>(half), a1)),
                                     _mm_mul_ps(Splat<2>(half), a2));
    const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    lo = _mm_and_ps(_mm_sub_ps(c, extent), xyz);
    hi = _mm_and_ps(_mm_add_ps(c, extent), xyz);
}
#else
// btCompoundShape::getAabb, step for step: the local box's centre and half extents (zeros without
// children) grown by the margin, turned by the basis.
[[gnu::always_inline]] inline void CompoundBounds(const btCompoundShape& shape, const btTransform& t, btVector3& lo,
                                                  btVector3& hi) {
    const btVector3& localMin = CompoundBox::Min(shape);
    const btVector3& localMax = CompoundBox::Max(shape);
    btVector3 half = btScalar(0.5) * (localMax - localMin);
    btVector3 centre = btScalar(0.5) * (localMax + localMin);
    if (shape.getNumChildShapes() == 0) {
        half.setValue(0, 0, 0);
        centre.setValue(0, 0, 0);
    }
    const btScalar margin = shape.btCompoundShape::getMargin();
    half += btVector3(margin, margin, margin);
    const btMatrix3x3 abs = t.getBasis().absolute();
    const btVector3 c = t(centre);
    const btVector3 extent = half.dot3(abs[0], abs[1], abs[2]);
    lo = c - extent;
    hi = c + extent;
}
#endif

}  // namespace

bool World::UpdateCompoundBounds(btCollisionObject& o) {
    if (o.getInternalType() != btCollisionObject::CO_RIGID_BODY) return false;
    const btCollisionShape* shape = o.getCollisionShape();
    // A plain compound only: a subclass may work its bounds or margin out otherwise.
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE || typeid(*shape) != typeid(btCompoundShape)) return false;
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    const bool predicted = getDispatchInfo().m_useContinuous && !o.isStaticOrKinematicObject();
    btVector3 lo, hi;
#if defined(__SSE2__)
    // The contact threshold on the three parts (a zero in the fourth leaves its zero).
    const btScalar g = gContactBreakingThreshold;
    const __m128 threshold = _mm_setr_ps(g, g, g, 0.0f);
    __m128 lo4, hi4;
    CompoundBounds(compound, o.getWorldTransform(), lo4, hi4);
    lo4 = _mm_sub_ps(lo4, threshold);
    hi4 = _mm_add_ps(hi4, threshold);
    if (predicted) {
        // The bounds also hold the pose the motion predicted: Bullet's setMin and setMax, lane for
        // lane (the new value where it is less or greater, else the old, as these operand orders give).
        __m128 lo2, hi2;
        CompoundBounds(compound, o.getInterpolationWorldTransform(), lo2, hi2);
        lo4 = _mm_min_ps(_mm_sub_ps(lo2, threshold), lo4);
        hi4 = _mm_max_ps(_mm_add_ps(hi2, threshold), hi4);
    }
    _mm_storeu_ps(static_cast<btScalar*>(lo), lo4);
    _mm_storeu_ps(static_cast<btScalar*>(hi), hi4);
#else
    CompoundBounds(compound, o.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    if (predicted) {
        // The bounds also hold the pose the motion predicted.
        btVector3 lo2, hi2;
        CompoundBounds(compound, o.getInterpolationWorldTransform(), lo2, hi2);
        lo2 -= threshold;
        hi2 += threshold;
        lo.setMin(lo2);
        hi.setMax(hi2);
    }
#endif
    // Bullet's own update takes a runaway body (bounds of absurd size) out of the simulation.
    if (!o.isStaticObject() && !((hi - lo).length2() < btScalar(1e12))) return false;
    m_broadphasePairCache->setAabb(o.getBroadphaseHandle(), lo, hi, m_dispatcher1);
    return true;
}

void World::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        if (!UpdateCompoundBounds(*o)) updateSingleAabb(o);
    }
}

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

namespace {

constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                            BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;

// Whether the solver may leave out the body's implicit gyroscopic term (see Solver).
bool SpareGyroscopic(const btRigidBody& body, btScalar step) {
    return (body.getFlags() & kGyroscopic) == BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY && StillInRotation(body, step);
}

// What the sequential impulse solver does to the bodies of an island with nothing to solve: a
// solver body takes each one's velocities and external impulses (initSolverBody and convertBodies),
// no constraint changes them, and the write-back hands the sums back (writeBackBodies: no push
// acted, so the pose it hands back is the body's own).
struct ImpulsesOnly final : btSimulationIslandManager::IslandCallback {
    const btContactSolverInfo* info = nullptr;
    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold**, int, int) override {
        const btScalar dt = info->m_timeStep;
        for (int i = 0; i < numBodies; ++i) {
            btCollisionObject* o = bodies[i];
            o->setCompanionId(-1);
            btRigidBody* body = btRigidBody::upcast(o);
            if (!body || !(body->getInvMass() || body->isKinematicObject())) continue;  // the solver's fixed body
            const btVector3 forceImpulse = body->getTotalForce() * body->getInvMass() * dt;
            btVector3 torqueImpulse = body->getTotalTorque() * body->getInvInertiaTensorWorld() * dt;
            if (body->getInvMass()) {
                const int flags = body->getFlags();
                if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT)
                    torqueImpulse -= body->computeGyroscopicForceExplicit(info->m_maxGyroscopicForce) *
                                     body->getInvInertiaTensorWorld() * dt;
                if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
                    torqueImpulse += body->computeGyroscopicImpulseImplicit_World(dt);
                if ((flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) && !SpareGyroscopic(*body, dt))
                    torqueImpulse += body->computeGyroscopicImpulseImplicit_Body(dt);
            }
            // The solver body's velocities plus the changes no constraint made.
            const btVector3 none(0, 0, 0);
            btVector3 linear = body->getLinearVelocity();
            btVector3 angular = body->getAngularVelocity();
            linear += none;
            angular += none;
            const btTransform pose = body->getWorldTransform();
            body->setLinearVelocity(linear + forceImpulse);
            body->setAngularVelocity(angular + torqueImpulse);
            if (info->m_splitImpulse) body->setWorldTransform(pose);
        }
    }
};

}  // namespace

void World::solveConstraints(btContactSolverInfo& solverInfo) {
    const std::type_info& solver = typeid(*m_constraintSolver);
    if (m_constraints.size() != 0 || getDispatcher()->getNumManifolds() != 0 || !m_islandManager->getSplitIslands() ||
        (solver != typeid(Solver) && solver != typeid(btSequentialImpulseConstraintSolver))) {
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
        return;
    }
    ImpulsesOnly impulses;
    impulses.info = &solverInfo;
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &impulses);
}

void Solver::convertBodies(btCollisionObject** bodies, int numBodies, const btContactSolverInfo& info) {
    still_.clear();
    for (int i = 0; i < numBodies; ++i) {
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body || !SpareGyroscopic(*body, info.m_timeStep)) continue;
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
        const btCollisionShape* shape = o.getCollisionShape();
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE && typeid(*shape) == typeid(btSphereShape)) {
            // btSphereShape::getAabb, without its calls: the centre less and plus the radius.
            const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            const btVector3& centre = o.getWorldTransform().getOrigin();
            const btVector3 extent(r, r, r);
            lo = centre - extent;
            hi = centre + extent;
        } else {
            shape->getAabb(o.getWorldTransform(), lo, hi);
        }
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
