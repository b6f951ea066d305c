#include "platform/physics/detail/PoseSync.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace engine::physics::detail {

namespace {

bool SamePose(const Vector3& p0, const Quaternion& q0, const Vector3& p1, const Quaternion& q1) {
    return p0 == p1 && q0.x == q1.x && q0.y == q1.y && q0.z == q1.z && q0.w == q1.w;
}

[[gnu::always_inline]] inline bool Finite(float x) {
    return (std::bit_cast<std::uint32_t>(x) & 0x7f800000u) != 0x7f800000u;
}
[[gnu::always_inline]] inline bool Finite(const Quaternion& q) {
    return Finite(q.x) & Finite(q.y) & Finite(q.z) & Finite(q.w);
}
// Some part is NaN, or two are infinite: the sum of the parts is NaN. A pose with a NaN never
// compares equal to itself (see SamePose).
[[gnu::always_inline]] inline bool MayHaveNaN(const Vector3& p, const Quaternion& q) {
    const float sum = p.x + p.y + p.z + q.x + q.y + q.z + q.w;
    return sum != sum;
}
// v != 0 part by part, as the float comparison has it (a zero of either sign is zero, a NaN is not),
// told by the bits without branches.
[[gnu::always_inline]] inline bool NonZero(const Vector3& v) {
    return ((std::bit_cast<std::uint32_t>(v.x) | std::bit_cast<std::uint32_t>(v.y) | std::bit_cast<std::uint32_t>(v.z)) &
            0x7fffffffu) != 0;
}

// Every part finite and none a negative zero. Composed onto a walk's start (a zero offset, the
// identity rotation, a unit scale) such a level comes back bit for bit: the identity's zero terms
// add only signed zeros, which leave a nonzero part as it is and a positive zero positive. Wider
// than Bits::NonzeroFinite: a racer on a straight course has zero parts in its pose.
// Told by the bits: not a negative zero, and not all ones in the exponent.
[[gnu::always_inline]] inline bool KeptByIdentity(float x) {
    return (std::bit_cast<std::uint32_t>(x) != 0x80000000u) & Finite(x);
}
#if defined(__SSE2__)
// Four parts at once.
[[gnu::always_inline]] inline __m128i NotKeptByIdentity(__m128 parts) {
    const __m128i bits = _mm_castps_si128(parts);
    const __m128i exponent = _mm_set1_epi32(0x7f800000);
    return _mm_or_si128(_mm_cmpeq_epi32(bits, _mm_set1_epi32(std::bit_cast<int>(0x80000000u))),
                        _mm_cmpeq_epi32(_mm_and_si128(bits, exponent), exponent));
}
// A transform's local pose, its three parts padded with ones.
[[gnu::always_inline]] inline bool KeptByIdentity(const Transform& t) {
    const Vector3& p = t.localPosition();
    const Quaternion& q = t.localRotation();
    const Vector3& s = t.localScale();
    const __m128i notKept = _mm_or_si128(_mm_or_si128(NotKeptByIdentity(_mm_setr_ps(p.x, p.y, p.z, 1.0f)),
                                                      NotKeptByIdentity(_mm_setr_ps(q.x, q.y, q.z, q.w))),
                                         NotKeptByIdentity(_mm_setr_ps(s.x, s.y, s.z, 1.0f)));
    return _mm_movemask_epi8(notKept) == 0;
}
#else
[[gnu::always_inline]] inline bool KeptByIdentity(const Transform& t) {
    const Vector3& p = t.localPosition();
    const Quaternion& q = t.localRotation();
    const Vector3& s = t.localScale();
    return KeptByIdentity(p.x) & KeptByIdentity(p.y) & KeptByIdentity(p.z) & KeptByIdentity(q.x) &
           KeptByIdentity(q.y) & KeptByIdentity(q.z) & KeptByIdentity(q.w) & KeptByIdentity(s.x) &
           KeptByIdentity(s.y) & KeptByIdentity(s.z);
}
#endif

// A level composed onto the walk down to its parent.
[[gnu::always_inline]] inline void Compose(Vector3& pos, Quaternion& rot, Vector3& scl, const Transform& c) {
    pos = pos + rot * (scl * c.localPosition());
    rot = rot * c.localRotation();
    scl = scl * c.localScale();
}

// World pose of a transform from its local values up the chain, with a fingerprint of the chain
// itself so reparenting is noticed without a hook. With kAbove, also the walk down to its parent
// (false for a chain too deep to walk, which leaves it unset): see Descend.
template <bool kAbove>
bool WalkPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale, std::uint64_t& chain,
              PoseWalk* above) {
    std::array<const Transform*, 64> stack;  // NOLINT: filled below, no need to clear
    std::size_t n = 0;
    std::uint64_t h = 1469598103934665603ull;
    for (const Transform* p = &t; p; p = p->parent()) {
        h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
        if (n < stack.size()) stack[n++] = p;
    }
    chain = h;
    if (n == stack.size()) {  // absurdly deep: let the transform do it
        position = t.position();
        rotation = t.rotation();
        scale = t.lossyScale();
        return false;
    }
    Vector3 pos(0.0f);
    Quaternion rot = Quat::identity;
    Vector3 scl(1.0f);
    // Levels at the exact identity from the root down leave this start as it is, bit for bit, and
    // the first other level then composes to its own pose where the identity keeps its parts.
    std::size_t i = n;
    while (i > 0 && stack[i - 1]->hasIdentityLocalPose()) --i;
    [[maybe_unused]] const bool ancestorsIdentity = i <= 1;
    if (i > 0) {
        const Transform& first = *stack[i - 1];
        if (KeptByIdentity(first)) {
            pos = first.localPosition();
            rot = first.localRotation();
            scl = first.localScale();
            --i;
        }
    }
    if constexpr (kAbove) {
        if (!ancestorsIdentity) {
            while (i-- > 1) Compose(pos, rot, scl, *stack[i]);
            *above = PoseWalk{pos, rot, scl, true};
            Compose(pos, rot, scl, t);
        } else {
            *above = PoseWalk{};
            while (i-- > 0) Compose(pos, rot, scl, *stack[i]);
        }
    } else {
        while (i-- > 0) Compose(pos, rot, scl, *stack[i]);
    }
    position = pos;
    rotation = rot;
    scale = scl;
    return true;
}

void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale, std::uint64_t& chain) {
    WalkPose<false>(t, position, rotation, scale, chain, nullptr);
}
bool WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale, std::uint64_t& chain,
               PoseWalk& above) {
    return WalkPose<true>(t, position, rotation, scale, chain, &above);
}

// The world pose of `t` from the walk down to its parent, as WorldPose composes it.
[[gnu::always_inline]] inline void Descend(PoseWalk& w, const Transform& t) {
    if (!w.started) {
        if (t.hasIdentityLocalPose()) return;
        w.started = true;
        if (KeptByIdentity(t)) {
            w.position = t.localPosition();
            w.rotation = t.localRotation();
            w.scale = t.localScale();
            return;
        }
    }
    Compose(w.position, w.rotation, w.scale, t);
}

// The rotation of a centre of mass at positive zeros by a finite rotation is a positive zero: the
// body's origin is its object's position plus that zero, and the object's position its origin less it.
[[gnu::always_inline]] inline Vector3 BodyOrigin(const BodyEntry& b, const Vector3& position, const Quaternion& rot) {
    return b.comZero && Finite(rot) ? position + Vector3(0.0f) : position + rot * b.com;
}
[[gnu::always_inline]] inline Vector3 ObjectPosition(const BodyEntry& b, const Vector3& origin, const Quaternion& rot) {
    return b.comZero && Finite(rot) ? origin : origin - rot * b.com;
}

// The rotation matrix of the body's rotation, made again only when that rotation's bits changed:
// the body and the colliders on its own object are placed with it.
const btMatrix3x3& Basis(BodyEntry& b) {
    if (!Bits::Same(b.basisRotation, b.rotation)) {
        b.basis.setRotation(ToBt(b.rotation));
        b.basisRotation = b.rotation;
    }
    return b.basis;
}

template <class Entry>
void SortByOrder(std::vector<Entry*>& queue) {
    // In registration order, as a full pass over the world would go.
    if (queue.size() < 2) return;
    std::sort(queue.begin(), queue.end(), [](const Entry* x, const Entry* y) { return x->order < y->order; });
}

}  // namespace

void PoseSync::Detach(ColliderEntry& e) {
    if (e.object) {
        sim_.dynamics.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.body) {
        auto& solids = e.body->solids;
        if (auto it = std::find(solids.begin(), solids.end(), &e); it != solids.end()) {
            solids.erase(it);
            e.body->compoundDirty = true;
        }
        auto& attached = e.body->attached;
        if (auto it = std::find(attached.begin(), attached.end(), &e); it != attached.end()) attached.erase(it);
        e.body->compoundDirty = true;  // layer bits
        Queue(*e.body);
        e.body = nullptr;
    }
    e.childIndex = -1;
}

void PoseSync::Attach(ColliderEntry& e, BodyEntry* body) {
    e.trigger = e.collider->isTrigger();
    e.body = body;
    if (body) {
        auto& attached = body->attached;
        attached.insert(std::upper_bound(attached.begin(), attached.end(), &e,
                                         [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; }),
                        &e);
        body->compoundDirty = true;
        Queue(*body);
    }
    if (!e.shape) return;
    if (body && !e.trigger) {
        auto& solids = body->solids;
        solids.insert(std::upper_bound(solids.begin(), solids.end(), &e,
                                       [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; }),
                      &e);
        return;
    }
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserPointer(&e);
    e.object->setUserIndex(kColliderKind);
    int flags = e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setActivationState(ISLAND_SLEEPING);  // moved by the push only (see Simulation)
    e.object->setWorldTransform(ToBt(e.position + e.rotation * (e.scale * e.center), e.rotation));
    sim_.AddObject(*e.object);
    if (!body) sim_.StaticsMoved();
}

void PoseSync::ApplyBodyFlags(BodyEntry& b) {
    Rigidbody& body = *b.body;
    btRigidBody& rb = *b.rb;
    b.kinematic = body.isKinematic();
    if (b.kinematic) {
        ApplyMass(b, 0, btVector3(0, 0, 0));
        rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        ApplyMass(b, body.mass(), ToBt(b.inertia * body.mass()));
        rb.setCollisionFlags(rb.getCollisionFlags() &
                             ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    int flags = rb.getCollisionFlags();
    if (b.solids.empty())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.updateInertiaTensor();
    ApplyConstraints(b);
    rb.setSleepingThresholds(0.05f, 0.05f);
}

void PoseSync::ApplyConstraints(BodyEntry& b) {
    const RigidbodyConstraints c = b.body->constraints();
    auto factor = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    b.rb->setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                    factor(RigidbodyConstraints::FreezePositionY),
                                    factor(RigidbodyConstraints::FreezePositionZ)));
    b.rb->setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                     factor(RigidbodyConstraints::FreezeRotationY),
                                     factor(RigidbodyConstraints::FreezeRotationZ)));
}

void PoseSync::ApplyMass(BodyEntry& b, btScalar mass, const btVector3& inertia) {
    b.rb->setMassProps(mass, inertia);
    b.gravityHanded = false;
}

// Activation sets the state to active where deactivation is not disabled, and clears the timer.
void PoseSync::Activate(btRigidBody& rb) {
    const int state = rb.getActivationState();
    if ((state == ACTIVE_TAG || state == DISABLE_DEACTIVATION || state == DISABLE_SIMULATION) &&
        Bits::Same(rb.getDeactivationTime(), btScalar(0)))
        return;
    rb.activate(true);
}

// Bullet keeps each value clamped to [0, 1], and a kept value clamps to itself.
void PoseSync::SetDamping(btRigidBody& rb, btScalar linear, btScalar angular) {
    if (Bits::Same(rb.getLinearDamping(), linear) && Bits::Same(rb.getAngularDamping(), angular)) return;
    rb.setDamping(linear, angular);
}

void PoseSync::SetGravity(BodyEntry& b, const btVector3& acceleration) {
    // Bullet's force of gravity comes from the acceleration and the inverse mass, which only
    // ApplyMass changes.
    if (b.gravityHanded && Bits::Same(b.gravity, acceleration)) return;
    b.rb->setGravity(acceleration);
    b.gravity = acceleration;
    b.gravityHanded = true;
}

void PoseSync::RebuildBody(BodyEntry& b) {
    sim_.LeaveDynamics(b);
    b.inWorld = false;
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    // Centre of mass: volume-weighted centre of the solid shapes.
    double total = 0.0;
    glm::dvec3 weighted(0.0);
    for (ColliderEntry* s : b.solids) {
        const double v = Shapes::Volume(*s);
        total += v;
        weighted += v * Dv(s->localToBody.getOrigin());
    }
    b.com = total > 0.0 ? Fv(weighted / total) : Vector3(0.0f);
    b.comZero = Bits::Same(b.com, Vector3(0.0f));
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        ColliderEntry* s = b.solids[i];
        btTransform t = s->localToBody;
        t.setOrigin(t.getOrigin() - ToBt(b.com));
        compound->addChildShape(t, s->shape.get());
        s->childIndex = static_cast<int>(i);
    }
    // Inertia per unit mass: exact for a single centred shape, the compound's box estimate otherwise.
    btVector3 inertia(0.4f * 0.25f, 0.4f * 0.25f, 0.4f * 0.25f);
    if (b.solids.size() == 1)
        b.solids[0]->shape->calculateLocalInertia(1, inertia);
    else if (b.solids.size() > 1)
        compound->calculateLocalInertia(1, inertia);
    b.inertia = FromBt(inertia);
    b.layerBits = 0;
    for (ColliderEntry* a : b.attached)
        if (!a->trigger) b.layerBits |= 1u << (a->layer & 31);
    b.rb->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    ApplyBodyFlags(b);
    b.rb->setWorldTransform(ToBt(b.position + b.rotation * b.com, b.rotation));
    b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
    sim_.EnterDynamics(b);
    b.inWorld = true;
    b.compoundDirty = false;
    b.flagsDirty = false;
}

void ColliderEntry::OnWatchedChanged() { sync->Queue(*this); }
void BodyEntry::OnWatchedChanged() { sync->Queue(*this); }

namespace {

template <class Entry>
void Enqueue(std::vector<Entry*>& queue, Entry& e) {
    if (e.queued) return;
    e.queued = true;
    queue.push_back(&e);
}

template <class Entry>
void StopWatching(std::vector<Entry*>& queue, Entry& e) {
    if (Transform* t = e.watched()) t->RemoveWatch(e);
    if (e.queued) std::erase(queue, &e);
    e.queued = false;
}

}  // namespace

void PoseSync::Add(ColliderEntry& e) {
    e.sync = this;
    e.order = nextOrder_++;
    e.collider->transform().AddWatch(e);
    Queue(e);
}

void PoseSync::Add(BodyEntry& b) {
    b.sync = this;
    b.order = nextOrder_++;
    b.body->transform().AddWatch(b);
    Queue(b);
}

void PoseSync::Remove(ColliderEntry& e) { StopWatching(queuedColliders_, e); }
void PoseSync::Remove(BodyEntry& b) { StopWatching(queuedBodies_, b); }
void PoseSync::Queue(ColliderEntry& e) { Enqueue(queuedColliders_, e); }
void PoseSync::Queue(BodyEntry& b) { Enqueue(queuedBodies_, b); }

void PoseSync::ReplaceAll() {
    for (auto& c : sim_.colliders) {
        c->placementDirty = true;
        Queue(*c);
    }
    for (auto& b : sim_.bodies) {
        b->compoundDirty = true;
        Queue(*b);
    }
}

void PoseSync::Sync() {
    if (sim_.attachEpoch != syncedAttachEpoch_) {
        // A body came or went: every collider looks for its body again.
        for (auto& c : sim_.colliders) Queue(*c);
        syncedAttachEpoch_ = sim_.attachEpoch;
    }
    if (queuedColliders_.empty() && queuedBodies_.empty()) {
        shapes_.ReleaseRetired();
        return;
    }
    SortByOrder(queuedBodies_);
    SortByOrder(queuedColliders_);
    for (BodyEntry* b : queuedBodies_) SyncBodyPose(*b);
    for (ColliderEntry* e : queuedColliders_) {
        e->queued = false;
        SyncCollider(*e);
    }
    queuedColliders_.clear();
    // Placing the colliders may have queued more bodies to build.
    SortByOrder(queuedBodies_);
    for (BodyEntry* b : queuedBodies_) {
        b->queued = false;
        SyncBody(*b);
    }
    queuedBodies_.clear();
    shapes_.ReleaseRetired();
}

void PoseSync::SyncBodyPose(BodyEntry& b) {
    Vector3 pos, scale;
    Quaternion rot;
    std::uint64_t chain;
    // The walk above the body is kept for the write-back of the bodies the step moves (kinematic
    // ones are moved by their transforms).
    if (b.kinematic) {
        WorldPose(b.body->transform(), pos, rot, scale, chain);
        b.aboveKept = false;
    } else {
        b.aboveKept = WorldPose(b.body->transform(), pos, rot, scale, chain, b.above);
    }
    const bool moved = !b.posed || !SamePose(pos, rot, b.position, b.rotation);
    b.position = pos;
    b.rotation = rot;
    b.scale = scale;
    b.chain = chain;
    b.posed = true;
    if (moved && b.inWorld) {
        const btTransform t(Basis(b), ToBt(BodyOrigin(b, pos, rot)));
        b.rb->setWorldTransform(t);
        b.rb->setInterpolationWorldTransform(t);
        if (!b.kinematic) Activate(*b.rb);
        // A body without solid colliders pairs with nothing and no query reads it (its triggers
        // are objects of their own): its bounds can wait for the step.
        if (!b.solids.empty() && b.inDynamics) sim_.UpdateBounds(*b.rb);
    }
}

void PoseSync::SyncCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    Vector3 pos, scale;
    Quaternion rot;
    std::uint64_t chain;
    const bool onBodyObject = e.body && e.body->posed && &e.body->body->transform() == &c.transform();
    if (onBodyObject) {
        // On its body's object: the body's pose, read just before or still current, is its own.
        pos = e.body->position;
        rot = e.body->rotation;
        scale = e.body->scale;
        chain = e.body->chain;
    } else {
        WorldPose(c.transform(), pos, rot, scale, chain);
    }
    const int layer = c.gameObject().layer();
    if (chain != e.chain || e.attachEpoch != sim_.attachEpoch) {
        Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
        BodyEntry* body = rb ? rb->entry_ : nullptr;
        if (body != e.body) e.placementDirty = true;
        e.chain = chain;
        e.attachEpoch = sim_.attachEpoch;
    }
    if (c.isTrigger() != e.trigger) e.placementDirty = true;
    if (layer != e.layer) {
        e.layer = layer;
        e.placementDirty = true;
    }
    if (!e.posed || scale != e.scale) e.shapeDirty = true;
    const bool moved = !e.posed || !SamePose(pos, rot, e.position, e.rotation);
    e.position = pos;
    e.rotation = rot;
    e.scale = scale;
    e.posed = true;
    BodyEntry* body = e.body;
    if (e.placementDirty) {
        Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
        body = rb ? rb->entry_ : nullptr;
    }
    if (e.shapeDirty) {
        Detach(e);
        shapes_.Build(e);
        e.shapeDirty = false;
        e.placementDirty = true;
    }
    if (body) {
        // Shape frame relative to the body object's (unscaled) frame; exact on the body's own
        // object, so moving the body does not touch its compound.
        btTransform local;
        if (&c.transform() == &body->body->transform()) {
            local = btTransform(btMatrix3x3::getIdentity(), ToBt(scale * e.center));
        } else {
            const Quaternion inv = glm::inverse(body->rotation);
            local = ToBt(inv * (pos + rot * (scale * e.center) - body->position), inv * rot);
        }
        if (!(local == e.localToBody)) {
            e.localToBody = local;
            if (!e.placementDirty && !e.trigger && e.childIndex >= 0 && body->compound) {
                btTransform t = local;
                t.setOrigin(t.getOrigin() - ToBt(body->com));
                body->compound->updateChildTransform(e.childIndex, t, true);
                if (body->inDynamics) sim_.UpdateBounds(*body->rb);
            }
        }
    }
    if (e.placementDirty) {
        Detach(e);
        Attach(e, body);
        e.placementDirty = false;
    } else if (moved && e.object) {
        // On its body's object its rotation is the body's, whose matrix is made already.
        const btVector3 origin = ToBt(pos + rot * (scale * e.center));
        e.object->setWorldTransform(onBodyObject ? btTransform(Basis(*e.body), origin) : btTransform(ToBt(rot), origin));
        sim_.UpdateBounds(*e.object);
        if (!e.body) sim_.StaticsMoved();
    }
}

void PoseSync::SyncBody(BodyEntry& b) {
    if (b.compoundDirty) {
        RebuildBody(b);
    } else if (b.flagsDirty) {
        sim_.LeaveDynamics(b);
        ApplyBodyFlags(b);
        sim_.EnterDynamics(b);
        b.inWorld = true;
        b.flagsDirty = false;
    }
}

void PoseSync::PrepareBodies(float dt, const Vector3& gravity) {
    for (auto& bp : sim_.bodies) {
        BodyEntry& b = *bp;
        Rigidbody& body = *b.body;
        btRigidBody& rb = *b.rb;
        if (b.kinematic) {
            if (body.hasMovePosition_ || body.hasMoveRotation_) {
                const Vector3 pos = body.hasMovePosition_ ? body.movePosition_ : b.position;
                const Quaternion rot = body.hasMoveRotation_ ? body.moveRotation_ : b.rotation;
                // Only the current pose moves: the step sweeps from the previous one.
                rb.setWorldTransform(ToBt(BodyOrigin(b, pos, rot), rot));
            }
            body.force_ = body.torque_ = body.deltaV_ = body.deltaW_ = Vector3(0.0f);
            body.angularAcceleration_ = body.torqueImpulse_ = Vector3(0.0f);
            body.sleepRequested_ = body.wakeRequested_ = false;
            continue;
        }
        const btVector3 lf = rb.getLinearFactor();
        const btVector3 af = rb.getAngularFactor();
        const Vector3 v = (body.velocity_ + body.deltaV_) * FromBt(lf);
        const Vector3 w = (body.angularVelocity_ + body.deltaW_ + body.angularAcceleration_ * dt) * FromBt(af);
        const bool force = NonZero(body.force_);
        const bool torque = NonZero(body.torque_);
        const bool torqueImpulse = NonZero(body.torqueImpulse_);
        const bool pushed = NonZero(body.deltaV_) | NonZero(body.deltaW_) | force | torque |
                            NonZero(body.angularAcceleration_) | torqueImpulse;
        rb.setLinearVelocity(ToBt(v));
        rb.setAngularVelocity(ToBt(w));
        if (torqueImpulse) rb.applyTorqueImpulse(ToBt(body.torqueImpulse_));
        body.velocity_ = FromBt(rb.getLinearVelocity());
        body.angularVelocity_ = FromBt(rb.getAngularVelocity());
        if (force) rb.applyCentralForce(ToBt(body.force_));
        if (torque) rb.applyTorque(ToBt(body.torque_));
        body.force_ = body.torque_ = body.deltaV_ = body.deltaW_ = Vector3(0.0f);
        body.angularAcceleration_ = body.torqueImpulse_ = Vector3(0.0f);
        // The drag model v' = v / (1 + drag dt), as Bullet's damping (1 - d)^dt, worked out again
        // only when the drag or the step changes.
        auto damping = [dt](BodyEntry::Damping& d, float drag) {
            if (drag != d.drag || dt != d.dt) {
                d.drag = drag;
                d.dt = dt;
                d.value = drag <= 0.0f || dt <= 0.0f
                              ? btScalar(0)
                              : btScalar(1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt));
            }
            return d.value;
        };
        SetDamping(rb, damping(b.damping[0], body.drag()), damping(b.damping[1], body.angularDrag()));
        SetGravity(b, body.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
        if (body.sleepRequested_) {
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            body.velocity_ = body.angularVelocity_ = Vector3(0.0f);
            rb.setActivationState(ISLAND_SLEEPING);
        } else if (body.wakeRequested_ || pushed) {
            Activate(rb);
        }
        body.sleepRequested_ = body.wakeRequested_ = false;
    }
}

void PoseSync::WriteBackBodies() {
    for (auto& bp : sim_.bodies) {
        BodyEntry& b = *bp;
        Rigidbody& body = *b.body;
        if (!b.inWorld) continue;
        const bool wasQueued = b.queued;
        const btTransform& t = b.rb->getWorldTransform();
        auto place = [&](const Quaternion& rot) {
            body.transform().SetPositionAndRotation(ObjectPosition(b, FromBt(t.getOrigin()), rot), rot);
        };
        if (b.kinematic) {
            if (!body.hasMovePosition_ && !body.hasMoveRotation_) continue;
            place(FromBt(t.getRotation()));
            body.hasMovePosition_ = body.hasMoveRotation_ = false;
        } else {
            if (!b.readKept || !Bits::Same(t.getBasis(), b.readBasis)) {
                b.readRotation = Quat::Normalize(FromBt(t.getRotation()));
                b.readBasis = t.getBasis();
                b.readKept = true;
            }
            place(b.readRotation);
            body.velocity_ = FromBt(b.rb->getLinearVelocity());
            body.angularVelocity_ = FromBt(b.rb->getAngularVelocity());
        }
        // Read back what the transform holds, so the next push does not mistake rounding for a move.
        // Unqueued before this write, nothing above the body's own level changed since it was read.
        Vector3 pos, scale;
        Quaternion rot;
        if (!wasQueued && b.aboveKept) {
            PoseWalk w = b.above;
            Descend(w, body.transform());
            pos = w.position;
            rot = w.rotation;
            scale = w.scale;
        } else {
            b.aboveKept = WorldPose(body.transform(), pos, rot, scale, b.chain, b.above);
        }
        b.position = pos;
        b.rotation = rot;
        b.scale = scale;
        // Queued by this write alone, the body would only read this very pose again at the next
        // push and find it unmoved (a pose with a NaN never compares equal: that push moves it).
        if (!wasQueued && b.posed && !queuedBodies_.empty() && queuedBodies_.back() == &b &&
            !MayHaveNaN(pos, rot)) {
            queuedBodies_.pop_back();
            b.queued = false;
        }
    }
}

}  // namespace engine::physics::detail
