/*
 * Ties a world's colliders and bodies to a Bullet simulation and answers spatial queries against
 * it. Registering a component creates an entry that the simulation's lists own; the component
 * keeps a bare pointer to it, which is null while it is not registered. Shape changes and switches
 * between kinematic and dynamic only mark and queue the entry, and the next transform push does
 * the work. A step pushes, simulates, writes bodies back and finds pairs, while the callbacks wait
 * for their own frame phase. Casts and overlaps share one query object and its hit list, so each
 * method copies its results out before returning.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Callbacks.h"
#include "platform/physics/detail/Pairs.h"
#include "platform/physics/detail/PoseSync.h"
#include "platform/physics/detail/Queries.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace engine::physics {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Pair;
using detail::PoseSync;
using detail::Queries;
using detail::ToBt;

// The parts of the physics world, each in its own file under detail/ by job.
struct PhysicsWorld::Impl {
    // The parts below are constructed from this one, and members are built in declaration order
    // and destroyed in reverse. `sim` and `shapes` therefore have to stay ahead of `sync`, `pairs`
    // ahead of `callbacks`, and `sync` ahead of `queries`.
    detail::Simulation sim;
    detail::Shapes shapes;
    detail::PoseSync sync{sim, shapes};
    detail::PairTracker pairs{sim};
    detail::CallbackDelivery callbacks{sim, pairs};
    detail::Queries queries{sim, sync};

    // Whether a cast on `mask` may hit anything: false, after the push, when neither of the
    // broadphase's trees holds a collider on its layers (a probe for a kind of object the scene
    // holds none of), and the cast is answered without its walks.
    bool CastMayHit(int mask, bool triggers);
};

bool PhysicsWorld::Impl::CastMayHit(int mask, bool triggers) {
    // A cast that may meet a moving object goes on (its walk pushes first); any other is decided
    // after the push, which may move objects and change their layers.
    if (sim.MovingMayMatch(mask, triggers)) return true;
    sync.Sync();
    // The moving test is asked a second time because the push can turn its earlier false into
    // true.
    return sim.MovingMayMatch(mask, triggers) || queries.RestingMayMatch(mask);
}

namespace {

// Resolves a query's trigger choice to yes or no. With a world default of true, UseGlobal and
// Collide give true and Ignore gives false; with a default of false, Collide alone gives true.
bool HitsTriggers(QueryTriggerInteraction q, bool global) {
    if (q == QueryTriggerInteraction::UseGlobal) return global;
    return q == QueryTriggerInteraction::Collide;
}

int CopyColliders(const std::vector<Queries::Hit>& hits, std::span<Collider*> results) {
    // With 5 hits and room for 3, the first 3 are written and 3 is returned. Slots past the
    // returned count keep their old contents.
    const std::size_t n = std::min(results.size(), hits.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = hits[i].entry->collider;
    return static_cast<int>(n);
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    // Both phase callbacks capture `this`, so the object must stay at its address and the handles
    // must be given back in the destructor.
    simulateHandle_ =
        world_.AddPhaseCallback(FramePhase::PhysicsSimulate, [this] { Simulate(Time::fixedDeltaTime()); });
    callbacksHandle_ = world_.AddPhaseCallback(FramePhase::PhysicsCallbacks, [this] { DeliverCallbacks(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive this object. Clearing `entry_` turns their later unregistering into a
    // no-op, which matters because their `world_` pointer is not reset here.
    for (auto& c : impl_->sim.colliders) {
        c->collider->entry_ = nullptr;
        // The entry itself is the watcher that the transform knows, and it is freed with `impl_`
        // after this destructor's body. A watch left in place would refer to a dead entry.
        if (Transform* t = c->watched()) t->RemoveWatch(*c);
    }
    for (auto& b : impl_->sim.bodies) {
        b->body->entry_ = nullptr;
        if (Transform* t = b->watched()) t->RemoveWatch(*b);
    }
    world_.RemovePhaseCallback(simulateHandle_);
    world_.RemovePhaseCallback(callbacksHandle_);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Checked before use because a layer is both a row index into the matrix and a shift count on
    // a 32-bit value. A bad layer changes nothing.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31 (got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB) + ")");
        return;
    }
    // A set bit `b` in row `a` means the two layers collide. Ignoring layers 3 and 5 clears bit 5
    // of row 3 and bit 3 of row 5; writing both keeps the matrix symmetric, so the order in which
    // a pair's layers are asked for does not matter.
    auto set = [&](int a, int b) {
        auto& row = impl_->sim.layerMatrix[static_cast<std::size_t>(a)];
        if (ignore)
            row &= ~(1u << b);
        else
            row |= 1u << b;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Existing pairs are filtered again from scratch.
    impl_->sync.ReplaceAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // The matrix records which layers do collide, hence the inversion.
    return !impl_->sim.LayersCollide(layerA, layerB);
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    // Pairs name their colliders by this id, not by pointer, so a lookup can find that a collider
    // is gone.
    e->id = collider.GetInstanceID();
    e->layer = collider.gameObject().layer();
    collider.entry_ = e.get();
    collider.world_ = this;
    impl_->sim.colliderById[e->id] = e.get();
    impl_->sync.Add(*e);
    // Ownership passes to the list last. The pointers already handed to the collider and the id
    // map stay valid, since the entry lives on the heap and does not move when the vector grows.
    impl_->sim.colliders.push_back(std::move(e));
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    // The other parts let go of the entry while it is still alive; the erase at the end destroys
    // it, so nothing may read through `e` after that.
    impl_->sync.Detach(*e);
    impl_->sync.Remove(*e);
    impl_->shapes.Retire(*e);
    impl_->pairs.DropPairsOf(e->id);
    impl_->sim.colliderById.erase(e->id);
    collider.entry_ = nullptr;
    // Compares addresses only and keeps the remaining entries in their order.
    std::erase_if(impl_->sim.colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (!collider.entry_) return;
    // The flag and the queue defer the work to the next push, so several changes in a row are
    // handled together. A collider without an entry needs no mark, as registering gives it a new
    // one.
    collider.entry_->shapeDirty = true;
    impl_->sync.Queue(*collider.entry_);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->body = &body;
    b->id = body.GetInstanceID();
    // False turns off the compound's own tree over its children, so Bullet goes through them one
    // by one.
    b->compound = std::make_unique<btCompoundShape>(false);
    // No motion state is passed, so poses are exchanged with the body directly. The compound has
    // no children yet, and the local inertia starts at Bullet's default of zero.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, b->compound.get());
    b->rb = std::make_unique<btRigidBody>(info);
    // The pointer leads from a Bullet object back to its entry, and the index says what kind of
    // entry it is.
    b->rb->setUserPointer(b.get());
    b->rb->setUserIndex(detail::kBodyKind);
    body.entry_ = b.get();
    body.world_ = this;
    impl_->sync.Add(*b);
    impl_->sim.bodies.push_back(std::move(b));
    // Counted up when a body registers and when one unregisters, since both can change which body
    // a collider belongs to.
    ++impl_->sim.attachEpoch;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyEntry* b = body.entry_;
    if (!b) return;
    impl_->sim.LeaveDynamics(*b);
    b->inWorld = false;
    // A copy, because detaching colliders changes the body's own list while this loop runs.
    const std::vector<ColliderEntry*> attached = b->attached;
    for (ColliderEntry* c : attached) {
        impl_->sync.Detach(*c);
        // Pairing depends on whether a collider has a body, so the old pairs no longer hold. The
        // colliders stay registered and are queued to be placed again by the next push.
        impl_->pairs.DropPairsOf(c->id);
        c->placementDirty = true;
        impl_->sync.Queue(*c);
    }
    impl_->sync.Remove(*b);
    body.entry_ = nullptr;
    // Destroys the entry together with the Bullet body and compound it owns, so the body must have
    // left the dynamics world by now.
    std::erase_if(impl_->sim.bodies, [b](const std::unique_ptr<BodyEntry>& p) { return p.get() == b; });
    ++impl_->sim.attachEpoch;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (!body.entry_) return;
    BodyEntry& b = *body.entry_;
    // The entry still holds the kind that was last applied, which is how a switch is told from a
    // change of mass or constraints. A switch waits for the push; the others are applied at once
    // to a body in the world.
    if (b.kinematic != body.isKinematic()) {
        b.flagsDirty = true;
        impl_->sync.Queue(b);
        // Pairs with this body's colliders follow the new pairing rules from the next step.
    } else if (b.inWorld) {
        // `b.inertia` is kept per unit of mass, so a new mass only scales it: 0.4 on an axis with
        // mass 5 gives 2. Kinematic bodies are left out, as mass does not affect their motion.
        if (!b.kinematic) PoseSync::ApplyMass(b, body.mass(), ToBt(b.inertia * body.mass()));
        // Bullet caches the world-space inverse inertia, which has to be derived again after the
        // local one changes.
        b.rb->updateInertiaTensor();
        PoseSync::ApplyConstraints(b);
    }
}

Bounds PhysicsWorld::ColliderBounds(const Collider& collider) {
    // Pushing first makes a transform moved since the last step count in the result.
    SyncTransforms();
    const ColliderEntry* e = collider.entry_;
    // A collider that is not registered, or has no shape, gets default bounds.
    if (!e || !e->shape) return Bounds();
    btVector3 mn, mx;
    // The box is aligned to the world axes, so it grows with rotation: a cube of side 1 turned 45
    // degrees around y spans about 1.41 on x and z.
    e->shape->getAabb(impl_->sim.ShapeWorld(*e), mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

Vector3 PhysicsWorld::CenterOfMass(const Rigidbody& body) {
    SyncTransforms();
    const BodyEntry* b = body.entry_;
    // Without a simulated body, the transform's position is the answer.
    if (!b || !b->inWorld) return body.transform().position();
    // Bullet places a body's origin at its center of mass, so this is not necessarily the
    // transform's position.
    return FromBt(b->rb->getWorldTransform().getOrigin());
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyEntry* b = body.entry_;
    if (!b || !b->inWorld || b->kinematic) return false;
    // A pending request counts too, so a body reads as asleep right after Sleep() and before a
    // step has acted on it.
    return b->rb->getActivationState() == ISLAND_SLEEPING || body.sleepRequested_;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->sim.bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->sim.colliders.size()); }

std::vector<PhysicsWorld::PairInfo> PhysicsWorld::CurrentPairs() const {
    std::vector<PairInfo> out;
    for (const Pair& p : impl_->pairs.pairs()) {
        ColliderEntry* a = impl_->sim.FindCollider(p.key.a());
        ColliderEntry* b = impl_->sim.FindCollider(p.key.b());
        // Pairs are resolved from ids, and one with a collider that is no longer registered is
        // left out.
        if (!a || !b) continue;
        out.push_back(PairInfo{p.key.trigger, Ref<Collider>(a->collider), Ref<Collider>(b->collider)});
    }
    return out;
}

// ---- stepping ----

void PhysicsWorld::SyncTransforms() { impl_->sync.Sync(); }

void PhysicsWorld::Simulate(float deltaTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative steps. A
    // refused step leaves pairs and callbacks as they were.
    if (!(deltaTime > 0.0f)) return;
    impl_->sync.Sync();
    // Gravity is handed over anew each step, so SetGravity takes effect from the next one.
    impl_->sync.PrepareBodies(deltaTime, gravity_);
    impl_->pairs.BeginStep();
    // With the fixed step equal to the time passed in, Bullet runs one substep and carries no
    // remainder over: 0.02 / 0.02 = 1. A different fixed step would leave time over and bring in
    // interpolated poses.
    impl_->sim.dynamics.stepSimulation(deltaTime, 1, deltaTime);
    impl_->sim.Stepped();
    // Transforms receive the new poses before any callback of this step can run, so handlers see
    // where bodies ended up.
    impl_->sync.WriteBackBodies();
    impl_->pairs.FindPairs(lastCallbacks_);
    impl_->callbacks.Arm();
}

void PhysicsWorld::DeliverCallbacks() { impl_->callbacks.Deliver(); }

const std::vector<PhysicsWorld::CallbackRecord>& PhysicsWorld::LastStepCallbacks() const {
    // The log is written out only on request, which spares steps that nobody inspects. The
    // returned reference is to a member that later steps reuse, so copy it to keep it.
    impl_->pairs.WriteLog();
    return lastCallbacks_;
}

// ---- queries ----

bool PhysicsWorld::ClosestCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool sphere,
                               CastMemo* memo) {
    // `hit` is left untouched on a miss. `sphere` is passed apart from the radius, so a sphere
    // cast of radius 0 still follows the sphere rules for starting inside a collider.
    if (!impl_->queries.Cast(origin, direction, radius, maxDistance, layerMask,
                             HitsTriggers(triggers, queriesHitTriggers_), sphere, memo))
        return false;
    // Hits are sorted by distance, so the first is the closest.
    Queries::FillHit(impl_->queries.hits().front(), hit);
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    return ClosestCast(origin, 0.0f, direction, hit, maxDistance, layerMask, triggers, false, nullptr);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, CastMemo& memo, QueryTriggerInteraction triggers) {
    return ClosestCast(origin, 0.0f, direction, hit, maxDistance, layerMask, triggers, false, &memo);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, CastMemo& memo, QueryTriggerInteraction triggers) {
    return ClosestCast(origin, radius, direction, hit, maxDistance, layerMask, triggers, true, &memo);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    return impl_->queries.Cast(origin, direction, 0.0f, maxDistance, layerMask,
                               HitsTriggers(triggers, queriesHitTriggers_), false);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    impl_->queries.Cast(origin, direction, 0.0f, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers_),
                        false);
    for (const Queries::Hit& h : impl_->queries.hits()) out.push_back(Queries::ToHit(h));
    return out;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    const bool hitsTriggers = HitsTriggers(triggers, queriesHitTriggers_);
    // Leaves before the hit list is read, because without a cast it would still hold the results
    // of an earlier query.
    if (!impl_->CastMayHit(layerMask, hitsTriggers)) return 0;
    impl_->queries.Cast(origin, direction, 0.0f, maxDistance, layerMask, hitsTriggers, false);
    const auto& hits = impl_->queries.hits();
    // Hits come nearest first, so a short buffer loses the farthest: 5 hits and 3 slots keep the
    // nearest 3 and return 3.
    const std::size_t n = std::min(results.size(), hits.size());
    for (std::size_t i = 0; i < n; ++i) Queries::FillHit(hits[i], results[i]);
    return static_cast<int>(n);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return ClosestCast(origin, radius, direction, hit, maxDistance, layerMask, triggers, true, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    impl_->queries.Cast(origin, direction, radius, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers_),
                        true);
    for (const Queries::Hit& h : impl_->queries.hits()) out.push_back(Queries::ToHit(h));
    return out;
}

int PhysicsWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    const bool hitsTriggers = HitsTriggers(triggers, queriesHitTriggers_);
    // The early answer depends on layers and triggers alone; origin, radius and distance play no
    // part in it.
    if (!impl_->CastMayHit(layerMask, hitsTriggers)) return 0;
    impl_->queries.Cast(origin, direction, radius, maxDistance, layerMask, hitsTriggers, true);
    const auto& hits = impl_->queries.hits();
    const std::size_t n = std::min(results.size(), hits.size());
    for (std::size_t i = 0; i < n; ++i) Queries::FillHit(hits[i], results[i]);
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    // Room for every registered collider, then cut to the count returned: with 40 registered and 3
    // touched, 40 slots shrink to 3.
    std::vector<Collider*> out(static_cast<std::size_t>(colliderCount()));
    out.resize(static_cast<std::size_t>(OverlapSphereNonAlloc(center, radius, out, layerMask, triggers)));
    return out;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) {
    impl_->queries.OverlapSphere(center, radius, layerMask, HitsTriggers(triggers, queriesHitTriggers_));
    // Overlaps are in creation order, so a buffer that is too short keeps the earliest-created
    // colliders, not the nearest.
    return CopyColliders(impl_->queries.hits(), results);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(static_cast<std::size_t>(colliderCount()));
    out.resize(
        static_cast<std::size_t>(OverlapBoxNonAlloc(center, halfExtents, out, orientation, layerMask, triggers)));
    return out;
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                     const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    // Extents are measured from the center, so (1, 1, 1) covers a box 2 units wide on each axis
    // before `orientation` turns it.
    impl_->queries.OverlapBox(center, halfExtents, orientation, layerMask, HitsTriggers(triggers, queriesHitTriggers_));
    return CopyColliders(impl_->queries.hits(), results);
}

}  // namespace engine::physics
