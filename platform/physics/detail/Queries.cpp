#include "platform/physics/detail/Queries.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Geometry.h"
#include "platform/physics/detail/PoseSync.h"
#include "platform/physics/detail/Simulation.h"

namespace engine::physics::detail {

namespace {


struct RayCandidates final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct AabbCandidates final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    const btTransform* frame = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : frame->getBasis() * r.m_hitNormalLocal;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

struct MinDistance final : btCollisionWorld::ContactResultCallback {
    btScalar distance = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        distance = std::min(distance, cp.getDistance());
        return 0;
    }
};

bool HitOrder(const Queries::Hit& x, const Queries::Hit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.id < y.id;
}

}  // namespace

bool Queries::Eligible(const ColliderEntry& e, int mask, bool triggers) const {
    if (!sim_.Placed(e)) return false;
    if (e.trigger && !triggers) return false;
    return e.layer >= 0 && e.layer < 32 && ((mask >> e.layer) & 1);
}

// Colliders of one broadphase object.
template <class F>
void Queries::ForEachCollider(const btCollisionObject* o, F&& f) {
    if (o->getUserIndex() == kColliderKind) {
        f(*static_cast<ColliderEntry*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyKind) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        for (ColliderEntry* s : b->solids) f(*s);
    }
}

// Clips a query line to the bounds of everything in the world, so that unlimited casts stay
// precise. Returns false when the line misses them.
bool Queries::ClipToWorld(const glm::dvec3& origin, const glm::dvec3& dir, double inflate, double& maxDistance) {
    btVector3 mn, mx;
    sim_.broadphase.getBroadphaseAabb(mn, mx);
    const glm::dvec3 lo = Dv(mn) - glm::dvec3(inflate + 1.0);
    const glm::dvec3 hi = Dv(mx) + glm::dvec3(inflate + 1.0);
    double t0 = 0.0;
    double t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-15) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - origin[i]) / dir[i];
        double b = (hi[i] - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    maxDistance = t1;
    return true;
}

void Queries::CollectAlongRay(const glm::dvec3& origin, const glm::dvec3& dir, double length, double inflate,
                              int mask, bool triggers) {
    candidates_.clear();
    RayCandidates cb;
    cb.out = &candidates_;
    const btVector3 from = ToBt(Fv(origin));
    const btVector3 to = ToBt(Fv(origin + dir * length));
    btVector3 rayDir = to - from;
    const btScalar len = rayDir.length();
    if (len > 0) rayDir /= len;
    cb.m_rayDirectionInverse[0] = rayDir[0] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[0];
    cb.m_rayDirectionInverse[1] = rayDir[1] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[1];
    cb.m_rayDirectionInverse[2] = rayDir[2] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[2];
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0.0;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0.0;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0.0;
    cb.m_lambda_max = rayDir.dot(to - from);
    const btScalar r = static_cast<btScalar>(inflate);
    const btVector3 lo(-r, -r, -r), hi(r, r, r);
    if (sim_.MovingMayMatch(mask, triggers)) {
        sim_.broadphase.rayTest(from, to, cb, lo, hi);
        return;
    }
    // Nothing among the moving objects (racers' triggers, say) can be hit: only the resting tree,
    // as the broadphase's own ray test walks it.
    struct Leaves final : btDbvt::ICollide {
        RayCandidates& cb;
        explicit Leaves(RayCandidates& c) : cb(c) {}
        void Process(const btDbvtNode* leaf) override { cb.process(static_cast<const btBroadphaseProxy*>(leaf->data)); }
    } leaves(cb);
    const btDbvt& resting = sim_.broadphase.m_sets[1];
    resting.rayTestInternal(resting.m_root, from, to, cb.m_rayDirectionInverse, cb.m_signs, cb.m_lambda_max, lo, hi,
                            rayStack_, leaves);
}

bool Queries::RayCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double maxDistance,
                          Hit& out) {
    const btTransform frame = sim_.ShapeWorld(e);
    const glm::dvec3 center = Dv(frame.getOrigin());
    Geometry::RayHit h;
    bool hit = false;
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere:
            hit = Geometry::RaySphere(origin, dir, center, e.radius, maxDistance, h);
            break;
        case Collider::Shape::Box:
            hit = Geometry::RayBox(origin, dir, center, Dq(frame.getRotation()), Dv(e.halfExtents), maxDistance, h);
            break;
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = Dq(frame.getRotation()) * axis;
            hit = Geometry::RayCapsule(origin, dir, center - wa, center + wa, e.radius, maxDistance, h);
            break;
        }
        case Collider::Shape::Mesh: {
            if (e.convexMesh) {
                btGjkEpaSolver2::sResults res;
                const btScalar d = btGjkEpaSolver2::SignedDistance(
                    ToBt(Fv(origin)), 0, static_cast<btConvexShape*>(e.shape.get()), frame, res);
                if (d < 0) return false;  // starts inside the hull
            }
            const btTransform from(btQuaternion::getIdentity(), ToBt(Fv(origin)));
            const btTransform to(btQuaternion::getIdentity(), ToBt(Fv(origin + dir * maxDistance)));
            btScalar fraction = 1;
            btVector3 normal(0, 0, 0);
            if (e.rayTree) {
                // As Bullet's ray test of one object: the segment in the mesh's frame.
                const btTransform toMesh = frame.inverse();
                if (!e.rayTree->Raycast(toMesh * from.getOrigin(), toMesh * to.getOrigin(), fraction, normal))
                    return false;
                normal = frame.getBasis() * normal;
            } else {
                ClosestRay cb;
                btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(sim_.OwnerObject(e)),
                                                e.shape.get(), frame, cb);
                if (!cb.hasHit()) return false;
                fraction = cb.m_closestHitFraction;
                normal = cb.normal;
            }
            h.distance = static_cast<double>(fraction) * maxDistance;
            glm::dvec3 n = Dv(normal);
            const double len = glm::length(n);
            h.normal = len > 0.0 ? n / len : -dir;
            hit = true;
            break;
        }
    }
    if (!hit) return false;
    out.distance = h.distance;
    out.id = e.id;
    out.point = Fv(origin + dir * h.distance);
    out.normal = Fv(h.normal);
    out.entry = &e;
    return true;
}

bool Queries::SphereOverlapsCollider(ColliderEntry& e, const glm::dvec3& center, double radius) {
    const btTransform frame = sim_.ShapeWorld(e);
    const glm::dvec3 c = Dv(frame.getOrigin());
    const glm::dquat rot = Dq(frame.getRotation());
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere: {
            const double r = radius + e.radius;
            return glm::dot(center - c, center - c) < r * r;
        }
        case Collider::Shape::Box: {
            const glm::dvec3 p = Geometry::ClosestOnBox(center, c, rot, Dv(e.halfExtents));
            return glm::dot(center - p, center - p) < radius * radius || p == center;  // centre inside
        }
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = rot * axis;
            const glm::dvec3 p = Geometry::ClosestOnSegment(center, c - wa, c + wa);
            const double r = radius + e.radius;
            return glm::dot(center - p, center - p) < r * r;
        }
        case Collider::Shape::Mesh: {
            btSphereShape sphere(static_cast<btScalar>(radius));
            return ShapesOverlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(Fv(center))), e, frame);
        }
    }
    return false;
}

bool Queries::ShapesOverlap(btCollisionShape& probe, const btTransform& probeFrame, ColliderEntry& e,
                            const btTransform& frame) {
    btCollisionObject a;
    a.setCollisionShape(&probe);
    a.setWorldTransform(probeFrame);
    btCollisionObject b;
    b.setCollisionShape(e.shape.get());
    b.setWorldTransform(frame);
    MinDistance cb;
    sim_.dynamics.contactPairTest(&a, &b, cb);
    return cb.distance < 0;
}

bool Queries::SweepCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double radius,
                            double maxDistance, Hit& out) {
    out.id = e.id;
    out.entry = &e;
    if (SphereOverlapsCollider(e, origin, radius)) {
        out.distance = 0.0;
        out.point = Vector3(0.0f);
        out.normal = Fv(-dir);
        return true;
    }
    const btTransform frame = sim_.ShapeWorld(e);
    const glm::dvec3 c = Dv(frame.getOrigin());
    const glm::dquat rot = Dq(frame.getRotation());
    Geometry::RayHit h;
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere:
            if (!Geometry::RaySphere(origin, dir, c, radius + e.radius, maxDistance, h)) return false;
            out.distance = h.distance;
            out.normal = Fv(h.normal);
            out.point = Fv(c + h.normal * static_cast<double>(e.radius));
            return true;
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = rot * axis;
            if (!Geometry::RayCapsule(origin, dir, c - wa, c + wa, radius + e.radius, maxDistance, h)) return false;
            const glm::dvec3 at = origin + dir * h.distance;
            const glm::dvec3 onAxis = Geometry::ClosestOnSegment(at, c - wa, c + wa);
            out.distance = h.distance;
            out.normal = Fv(h.normal);
            out.point = Fv(onAxis + h.normal * static_cast<double>(e.radius));
            return true;
        }
        default: {
            btSphereShape sphere(static_cast<btScalar>(radius));
            const btTransform from(btQuaternion::getIdentity(), ToBt(Fv(origin)));
            const btTransform to(btQuaternion::getIdentity(), ToBt(Fv(origin + dir * maxDistance)));
            ClosestSweep cb;
            cb.frame = &frame;
            btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(sim_.OwnerObject(e)),
                                                e.shape.get(), frame, cb, 0);
            if (!cb.hasHit()) return false;
            glm::dvec3 n = Dv(cb.normal);
            const double len = glm::length(n);
            n = len > 0.0 ? n / len : -dir;
            if (glm::dot(n, dir) > 0.0) n = -n;  // facing the caster
            out.distance = static_cast<double>(cb.m_closestHitFraction) * maxDistance;
            out.normal = Fv(n);
            out.point = FromBt(cb.point);
            return true;
        }
    }
}

// Fills `hits` with the hit of every eligible collider along the cast, sorted.
bool Queries::Cast(const Vector3& originF, const Vector3& directionF, float radius, float maxDistanceF, int mask,
                   bool triggers, bool sphere) {
    hits_.clear();
    sync_.Sync();
    const glm::dvec3 origin = Dv(originF);
    glm::dvec3 dir = Dv(directionF);
    const double len = glm::length(dir);
    if (!(len > 0.0) || !std::isfinite(len) || !(maxDistanceF >= 0.0f)) return false;
    dir /= len;
    if (sphere && !(radius >= 0.0f)) return false;
    double maxDistance = static_cast<double>(maxDistanceF);
    if (!ClipToWorld(origin, dir, sphere ? radius : 0.0, maxDistance)) return false;
    maxDistance = std::max(maxDistance, 0.0);
    CollectAlongRay(origin, dir, std::max(maxDistance, 1e-4), sphere ? radius : 0.0, mask, triggers);
    for (const btCollisionObject* o : candidates_) {
        ForEachCollider(o, [&](ColliderEntry& e) {
            if (!Eligible(e, mask, triggers)) return;
            Hit h;
            const bool ok = sphere ? SweepCollider(e, origin, dir, radius, maxDistance, h)
                                   : RayCollider(e, origin, dir, maxDistance, h);
            if (ok && h.distance <= static_cast<double>(maxDistanceF)) hits_.push_back(h);
        });
    }
    std::sort(hits_.begin(), hits_.end(), HitOrder);
    return !hits_.empty();
}

void Queries::FillHit(const Hit& h, RaycastHit& out) {
    out.point = h.point;
    out.normal = h.normal;
    out.distance = static_cast<float>(h.distance);
    // A caller's hit kept from cast to cast often names the same collider: keep its handles then.
    Collider* collider = h.entry->collider;
    if (out.collider.get() != collider) out.collider = Ref<Collider>(collider);
    Rigidbody* body = h.entry->body ? h.entry->body->body : nullptr;
    if (out.rigidbody.get() != body) out.rigidbody = Ref<Rigidbody>(body);
}

RaycastHit Queries::ToHit(const Hit& h) {
    RaycastHit r;
    FillHit(h, r);
    return r;
}

template <class Test>
void Queries::Overlap(const btVector3& mn, const btVector3& mx, int mask, bool triggers, Test&& test) {
    hits_.clear();
    sync_.Sync();
    candidates_.clear();
    AabbCandidates cb;
    cb.out = &candidates_;
    sim_.broadphase.aabbTest(mn, mx, cb);
    for (const btCollisionObject* o : candidates_) {
        ForEachCollider(o, [&](ColliderEntry& e) {
            if (!Eligible(e, mask, triggers) || !test(e)) return;
            hits_.push_back(Hit{0.0, e.id, Vector3(0.0f), Vector3(0.0f), &e});
        });
    }
    std::sort(hits_.begin(), hits_.end(), HitOrder);
}

void Queries::OverlapSphere(const Vector3& center, float radius, int mask, bool triggers) {
    hits_.clear();
    if (!(radius >= 0.0f)) return;
    const btVector3 c = ToBt(center);
    const btVector3 r(radius, radius, radius);
    const glm::dvec3 dc = Dv(center);
    Overlap(c - r, c + r, mask, triggers, [&](ColliderEntry& e) { return SphereOverlapsCollider(e, dc, radius); });
}

void Queries::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int mask,
                         bool triggers) {
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-6f));
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.1f));
    const btTransform frame = ToBt(center, Quat::Normalize(orientation));
    btVector3 mn, mx;
    box.getAabb(frame, mn, mx);
    Overlap(mn, mx, mask, triggers, [&](ColliderEntry& e) { return ShapesOverlap(box, frame, e, sim_.ShapeWorld(e)); });
}

}  // namespace engine::physics::detail
