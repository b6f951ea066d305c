#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/Bullet.h"
#include "platform/physics/detail/Entries.h"
#include "platform/physics/detail/Geometry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace engine::physics {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Geometry;
using detail::ToBt;

namespace {

// Manifold points closer than this count as touching.
constexpr btScalar kTouchDistance = btScalar(1e-3);
constexpr int kBodyKind = 2;
constexpr int kColliderKind = 1;

glm::dvec3 Dv(const btVector3& v) { return glm::dvec3(v.x(), v.y(), v.z()); }
glm::dvec3 Dv(const Vector3& v) { return glm::dvec3(v.x, v.y, v.z); }
Vector3 Fv(const glm::dvec3& v) { return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)); }
glm::dquat Dq(const btQuaternion& q) { return glm::dquat(q.w(), q.x(), q.y(), q.z()); }

float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

bool SamePose(const Vector3& p0, const Quaternion& q0, const Vector3& p1, const Quaternion& q1) {
    return p0 == p1 && q0.x == q1.x && q0.y == q1.y && q0.z == q1.z && q0.w == q1.w;
}

// World pose of a transform from its local values up the chain, with a fingerprint of the chain
// itself so reparenting is noticed without a hook.
void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale, std::uint64_t& chain) {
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
        return;
    }
    Vector3 pos(0.0f);
    Quaternion rot = Quat::identity;
    Vector3 scl(1.0f);
    for (std::size_t i = n; i-- > 0;) {
        const Transform* c = stack[i];
        pos = pos + rot * (scl * c->localPosition());
        rot = rot * c->localRotation();
        scl = scl * c->localScale();
    }
    position = pos;
    rotation = rot;
    scale = scl;
}

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    // Pairs are filtered in the broadphase; everything that gets here is processed, so manifolds
    // of resting pairs stay current.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override { return a != b; }
};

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
        normal = normalInWorldSpace ? r.m_hitNormalLocal : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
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
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        distance = std::min(distance, cp.getDistance());
        return 0;
    }
};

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

struct Hit {
    double distance;
    int id;
    Vector3 point;
    Vector3 normal;
    ColliderEntry* entry;
};

bool HitOrder(const Hit& x, const Hit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.id < y.id;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner_) : owner(owner_) {
        dynamics.setGravity(btVector3(0, 0, 0));  // per-body gravity, set every step
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        layerMatrix.fill(0xFFFFFFFFu);
    }
    ~Impl() {
        for (auto& b : bodies)
            if (b->inWorld) dynamics.removeRigidBody(b->rb.get());
        for (auto& c : colliders)
            if (c->object) dynamics.removeCollisionObject(c->object.get());
        for (auto& c : colliders) c->collider->entry_ = nullptr;
        for (auto& b : bodies) b->body->entry_ = nullptr;
    }

    struct Filter final : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<int, ColliderEntry*> colliderById;
    std::array<std::uint32_t, 32> layerMatrix{};
    std::uint64_t attachEpoch = 1;
    // What the last Sync saw (see InSync).
    bool synced = false;
    std::uint64_t syncedTransforms = 0;
    std::uint64_t syncedAttachEpoch = 0;

    std::vector<Pair> pairs;  // sorted by key
    std::vector<Pair> nextPairs;
    std::vector<StepContact> contacts;  // contacts of the last step, grouped by pair
    std::vector<PendingCallback> pending;
    bool pendingDelivered = true;

    struct Retired {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> innerShape;
        std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
        std::shared_ptr<const CollisionMesh> mesh;
    };
    std::vector<Retired> retired;

    // Scratch.
    std::vector<const btCollisionObject*> candidates;
    std::vector<Hit> hits;
    std::vector<Component*> receivers;
    Collision collision;

    // ---- lookups ----
    ColliderEntry* FindCollider(int id) const {
        auto it = colliderById.find(id);
        return it == colliderById.end() ? nullptr : it->second;
    }

    bool LayersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    bool LayerBitsCollide(std::uint32_t bitsA, std::uint32_t bitsB) const {
        for (int la = 0; la < 32; ++la) {
            if (!((bitsA >> la) & 1u)) continue;
            if (layerMatrix[static_cast<std::size_t>(la)] & bitsB) return true;
        }
        return false;
    }

    static bool DynamicBody(const BodyEntry* b) { return b && !b->kinematic; }

    bool CollidersMayPair(const ColliderEntry* a, const ColliderEntry* b) const {
        if (a->body && a->body == b->body) return false;
        if (!LayersCollide(a->layer, b->layer)) return false;
        if (a->trigger || b->trigger) return a->body || b->body;
        return DynamicBody(a->body) || DynamicBody(b->body);
    }

    bool ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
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

    ColliderEntry* Resolve(const btCollisionObject* o, int index) const {
        if (o->getUserIndex() == kColliderKind) return static_cast<ColliderEntry*>(o->getUserPointer());
        if (o->getUserIndex() != kBodyKind) return nullptr;
        const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
        if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[static_cast<std::size_t>(index)];
        if (b->solids.size() == 1) return b->solids[0];
        return nullptr;
    }

    // World frame of a collider's shape.
    btTransform ShapeWorld(const ColliderEntry& e) const {
        if (e.object) return e.object->getWorldTransform();
        if (e.body && e.body->rb && e.childIndex >= 0)
            return e.body->rb->getWorldTransform() * e.body->compound->getChildTransform(e.childIndex);
        return ToBt(e.position + e.rotation * (e.scale * e.center), e.rotation);
    }
    const btCollisionObject* OwnerObject(const ColliderEntry& e) const {
        if (e.object) return e.object.get();
        if (e.body) return e.body->rb.get();
        return nullptr;
    }
    bool Placed(const ColliderEntry& e) const {
        return e.shape && (e.object || (e.body && e.body->inWorld && e.childIndex >= 0));
    }

    // ---- shapes ----
    // A compound may still point at a replaced shape until its body is rebuilt later in the same
    // sync, so old shapes are kept until then.
    void Retire(ColliderEntry& e) {
        Retired r;
        r.shape = std::move(e.shape);
        r.innerShape = std::move(e.innerShape);
        r.meshInterface = std::move(e.meshInterface);
        r.mesh = std::move(e.mesh);
        retired.push_back(std::move(r));
    }

    void BuildShape(ColliderEntry& e) {
        Retire(e);
        e.convexMesh = false;
        e.center = Vector3(0.0f);
        const Vector3 s = e.scale;
        const Vector3 as(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
        Collider* c = e.collider;
        switch (c->shape()) {
            case Collider::Shape::Sphere: {
                const auto* sc = static_cast<const SphereCollider*>(c);
                e.center = sc->center();
                e.radius = std::max(1e-6f, std::fabs(sc->radius()) * MaxAbs(s));
                e.shape = std::make_unique<btSphereShape>(e.radius);
                break;
            }
            case Collider::Shape::Box: {
                const auto* bc = static_cast<const BoxCollider*>(c);
                e.center = bc->center();
                const Vector3 size = bc->size();
                e.halfExtents = glm::max(Vector3(1e-6f), Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * as * 0.5f);
                auto box = std::make_unique<btBoxShape>(ToBt(e.halfExtents));
                const float minHalf = std::min({e.halfExtents.x, e.halfExtents.y, e.halfExtents.z});
                box->setMargin(std::min(0.04f, minHalf * 0.1f));
                e.shape = std::move(box);
                break;
            }
            case Collider::Shape::Capsule: {
                const auto* cc = static_cast<const CapsuleCollider*>(c);
                e.center = cc->center();
                e.axis = std::clamp(cc->direction(), 0, 2);
                const int o1 = (e.axis + 1) % 3;
                const int o2 = (e.axis + 2) % 3;
                e.radius = std::max(1e-6f, std::fabs(cc->radius()) * std::max(as[o1], as[o2]));
                const float height = std::fabs(cc->height()) * as[e.axis];
                e.halfSegment = std::max(0.0f, height * 0.5f - e.radius);
                const float cylinder = e.halfSegment * 2.0f;
                if (e.axis == 0)
                    e.shape = std::make_unique<btCapsuleShapeX>(e.radius, cylinder);
                else if (e.axis == 2)
                    e.shape = std::make_unique<btCapsuleShapeZ>(e.radius, cylinder);
                else
                    e.shape = std::make_unique<btCapsuleShape>(e.radius, cylinder);
                break;
            }
            case Collider::Shape::Mesh: {
                const auto* mc = static_cast<const MeshCollider*>(c);
                const auto& mesh = mc->sharedMesh();
                if (!mesh || mesh->vertices.empty()) return;
                if (mc->convex()) {
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (const Vector3& v : mesh->vertices) hull->addPoint(ToBt(v), false);
                    hull->recalcLocalAabb();
                    hull->setLocalScaling(ToBt(s));
                    hull->setMargin(0.005f);
                    e.shape = std::move(hull);
                    e.convexMesh = true;
                    break;
                }
                const std::size_t triangles = mesh->indices.size() / 3;
                if (triangles == 0) return;
                const std::uint32_t count = static_cast<std::uint32_t>(mesh->vertices.size());
                for (std::uint32_t index : mesh->indices) {
                    if (index >= count) {
                        Log::Error("Mesh collider '" + c->gameObject().name() + "' has a triangle index (" +
                                       std::to_string(index) + ") beyond its " + std::to_string(count) +
                                       " vertices; the mesh is left out",
                                   c->gameObject().name());
                        return;
                    }
                }
                e.mesh = mesh;
                // Bullet reads the vertex and index arrays in place; `mesh` keeps them alive.
                e.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(triangles),
                    reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->indices.data())),
                    static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(count),
                    reinterpret_cast<btScalar*>(const_cast<Vector3*>(mesh->vertices.data())),
                    static_cast<int>(sizeof(Vector3)));
                auto bvh = std::make_unique<btBvhTriangleMeshShape>(e.meshInterface.get(), true);
                if (s == Vector3(1.0f)) {
                    e.shape = std::move(bvh);
                } else {
                    e.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(s));
                    e.innerShape = std::move(bvh);
                }
                break;
            }
        }
    }

    static float Volume(const ColliderEntry& e) {
        switch (e.collider->shape()) {
            case Collider::Shape::Sphere:
                return 4.18879f * e.radius * e.radius * e.radius;
            case Collider::Shape::Box:
                return 8.0f * e.halfExtents.x * e.halfExtents.y * e.halfExtents.z;
            case Collider::Shape::Capsule:
                return 4.18879f * e.radius * e.radius * e.radius + 6.28319f * e.radius * e.radius * e.halfSegment;
            case Collider::Shape::Mesh: {
                btVector3 mn, mx;
                e.shape->getAabb(btTransform::getIdentity(), mn, mx);
                const btVector3 d = mx - mn;
                return std::max(1e-9f, static_cast<float>(d.x() * d.y() * d.z()));
            }
        }
        return 1.0f;
    }

    // ---- placement ----
    void Detach(ColliderEntry& e) {
        if (e.object) {
            dynamics.removeCollisionObject(e.object.get());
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
            e.body = nullptr;
        }
        e.childIndex = -1;
    }

    void Attach(ColliderEntry& e, BodyEntry* body) {
        e.trigger = e.collider->isTrigger();
        e.body = body;
        if (body) {
            auto& attached = body->attached;
            attached.insert(std::upper_bound(attached.begin(), attached.end(), &e,
                                             [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; }),
                            &e);
            body->compoundDirty = true;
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
        e.object->setWorldTransform(ToBt(e.position + e.rotation * (e.scale * e.center), e.rotation));
        dynamics.addCollisionObject(e.object.get(), 1, -1);
    }

    void ApplyBodyFlags(BodyEntry& b) {
        Rigidbody& body = *b.body;
        btRigidBody& rb = *b.rb;
        b.kinematic = body.isKinematic();
        if (b.kinematic) {
            rb.setMassProps(0, btVector3(0, 0, 0));
            rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb.setMassProps(body.mass(), ToBt(b.inertia * body.mass()));
            rb.setCollisionFlags(rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                            btCollisionObject::CF_STATIC_OBJECT));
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

    static void ApplyConstraints(BodyEntry& b) {
        const RigidbodyConstraints c = b.body->constraints();
        auto factor = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
        b.rb->setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                        factor(RigidbodyConstraints::FreezePositionY),
                                        factor(RigidbodyConstraints::FreezePositionZ)));
        b.rb->setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                         factor(RigidbodyConstraints::FreezeRotationY),
                                         factor(RigidbodyConstraints::FreezeRotationZ)));
    }

    void RebuildBody(BodyEntry& b) {
        if (b.inWorld) {
            dynamics.removeRigidBody(b.rb.get());
            b.inWorld = false;
        }
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
        // Centre of mass: volume-weighted centre of the solid shapes.
        double total = 0.0;
        glm::dvec3 weighted(0.0);
        for (ColliderEntry* s : b.solids) {
            const double v = Volume(*s);
            total += v;
            weighted += v * Dv(s->localToBody.getOrigin());
        }
        b.com = total > 0.0 ? Fv(weighted / total) : Vector3(0.0f);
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
        dynamics.addRigidBody(b.rb.get(), 1, -1);
        b.inWorld = true;
        b.compoundDirty = false;
        b.flagsDirty = false;
    }

    // ---- sync ----
    // True when no input of Sync changed since the last one: no transform anywhere, no attachment,
    // and no collider's layer, trigger flag or pending rebuild. Registration leaves entries unposed.
    bool InSync() const {
        if (!synced || Transform::changeCount() != syncedTransforms || attachEpoch != syncedAttachEpoch) return false;
        for (const auto& b : bodies)
            if (!b->posed || b->compoundDirty || b->flagsDirty) return false;
        for (const auto& cp : colliders) {
            const ColliderEntry& e = *cp;
            if (!e.posed || e.shapeDirty || e.placementDirty || e.collider->isTrigger() != e.trigger ||
                e.collider->gameObject().layer() != e.layer)
                return false;
        }
        return true;
    }

    void Sync() {
        if (InSync()) {
            retired.clear();
            return;
        }
        const std::uint64_t transforms = Transform::changeCount();
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Vector3 pos, scale;
            Quaternion rot;
            std::uint64_t chain;
            WorldPose(b.body->transform(), pos, rot, scale, chain);
            const bool moved = !b.posed || !SamePose(pos, rot, b.position, b.rotation);
            b.position = pos;
            b.rotation = rot;
            b.posed = true;
            if (moved && b.inWorld) {
                const btTransform t = ToBt(pos + rot * b.com, rot);
                b.rb->setWorldTransform(t);
                b.rb->setInterpolationWorldTransform(t);
                if (!b.kinematic) b.rb->activate(true);
                dynamics.updateSingleAabb(b.rb.get());
            }
        }
        for (auto& cp : colliders) {
            ColliderEntry& e = *cp;
            Collider& c = *e.collider;
            Vector3 pos, scale;
            Quaternion rot;
            std::uint64_t chain;
            WorldPose(c.transform(), pos, rot, scale, chain);
            const int layer = c.gameObject().layer();
            if (chain != e.chain || e.attachEpoch != attachEpoch) {
                Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
                BodyEntry* body = rb ? rb->entry_ : nullptr;
                if (body != e.body) e.placementDirty = true;
                e.chain = chain;
                e.attachEpoch = attachEpoch;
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
                BuildShape(e);
                e.shapeDirty = false;
                e.placementDirty = true;
            }
            if (body) {
                // Shape frame relative to the body object's (unscaled) frame.
                const Quaternion inv = glm::inverse(body->rotation);
                const Vector3 localPos = inv * (pos + rot * (scale * e.center) - body->position);
                const Quaternion localRot = inv * rot;
                const btTransform local = ToBt(localPos, localRot);
                if (!(local == e.localToBody)) {
                    e.localToBody = local;
                    if (!e.placementDirty && !e.trigger && e.childIndex >= 0 && body->compound) {
                        btTransform t = local;
                        t.setOrigin(t.getOrigin() - ToBt(body->com));
                        body->compound->updateChildTransform(e.childIndex, t, true);
                        if (body->inWorld) dynamics.updateSingleAabb(body->rb.get());
                    }
                }
            }
            if (e.placementDirty) {
                Detach(e);
                Attach(e, body);
                e.placementDirty = false;
            } else if (moved && e.object) {
                e.object->setWorldTransform(ToBt(pos + rot * (scale * e.center), rot));
                dynamics.updateSingleAabb(e.object.get());
            }
        }
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (b.compoundDirty) {
                RebuildBody(b);
            } else if (b.flagsDirty) {
                if (b.inWorld) dynamics.removeRigidBody(b.rb.get());
                ApplyBodyFlags(b);
                dynamics.addRigidBody(b.rb.get(), 1, -1);
                b.inWorld = true;
                b.flagsDirty = false;
            }
        }
        retired.clear();
        synced = true;
        syncedTransforms = transforms;
        syncedAttachEpoch = attachEpoch;
    }

    void DropPairsOf(int id) {
        std::erase_if(pairs, [id](const Pair& p) { return p.key.a == id || p.key.b == id; });
    }

    // ---- stepping ----
    void PrepareBodies(float dt) {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody& body = *b.body;
            btRigidBody& rb = *b.rb;
            if (b.kinematic) {
                if (body.hasMovePosition_ || body.hasMoveRotation_) {
                    const Vector3 pos = body.hasMovePosition_ ? body.movePosition_ : b.position;
                    const Quaternion rot = body.hasMoveRotation_ ? body.moveRotation_ : b.rotation;
                    // Only the current pose moves: the step sweeps from the previous one.
                    rb.setWorldTransform(ToBt(pos + rot * b.com, rot));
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
            const bool pushed = body.deltaV_ != Vector3(0.0f) || body.deltaW_ != Vector3(0.0f) ||
                                body.force_ != Vector3(0.0f) || body.torque_ != Vector3(0.0f) ||
                                body.angularAcceleration_ != Vector3(0.0f) || body.torqueImpulse_ != Vector3(0.0f);
            rb.setLinearVelocity(ToBt(v));
            rb.setAngularVelocity(ToBt(w));
            if (body.torqueImpulse_ != Vector3(0.0f)) rb.applyTorqueImpulse(ToBt(body.torqueImpulse_));
            body.velocity_ = FromBt(rb.getLinearVelocity());
            body.angularVelocity_ = FromBt(rb.getAngularVelocity());
            if (body.force_ != Vector3(0.0f)) rb.applyCentralForce(ToBt(body.force_));
            if (body.torque_ != Vector3(0.0f)) rb.applyTorque(ToBt(body.torque_));
            body.force_ = body.torque_ = body.deltaV_ = body.deltaW_ = Vector3(0.0f);
            body.angularAcceleration_ = body.torqueImpulse_ = Vector3(0.0f);
            // The drag model v' = v / (1 + drag dt), as Bullet's damping (1 - d)^dt.
            auto damping = [dt](float drag) {
                if (drag <= 0.0f || dt <= 0.0f) return btScalar(0);
                return btScalar(1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt));
            };
            rb.setDamping(damping(body.drag()), damping(body.angularDrag()));
            rb.setGravity(body.useGravity() ? ToBt(owner.gravity()) : btVector3(0, 0, 0));
            if (body.sleepRequested_) {
                rb.setLinearVelocity(btVector3(0, 0, 0));
                rb.setAngularVelocity(btVector3(0, 0, 0));
                body.velocity_ = body.angularVelocity_ = Vector3(0.0f);
                rb.setActivationState(ISLAND_SLEEPING);
            } else if (body.wakeRequested_ || pushed) {
                rb.activate(true);
            }
            body.sleepRequested_ = body.wakeRequested_ = false;
        }
    }

    void WriteBackBodies() {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody& body = *b.body;
            if (!b.inWorld) continue;
            if (b.kinematic) {
                if (!body.hasMovePosition_ && !body.hasMoveRotation_) continue;
                const btTransform& t = b.rb->getWorldTransform();
                const Quaternion rot = FromBt(t.getRotation());
                body.transform().SetPositionAndRotation(FromBt(t.getOrigin()) - rot * b.com, rot);
                body.hasMovePosition_ = body.hasMoveRotation_ = false;
            } else {
                const btTransform& t = b.rb->getWorldTransform();
                const Quaternion rot = Quat::Normalize(FromBt(t.getRotation()));
                body.transform().SetPositionAndRotation(FromBt(t.getOrigin()) - rot * b.com, rot);
                body.velocity_ = FromBt(b.rb->getLinearVelocity());
                body.angularVelocity_ = FromBt(b.rb->getAngularVelocity());
            }
            // Read back what the transform holds, so the next push does not mistake rounding for a move.
            Vector3 pos, scale;
            Quaternion rot;
            std::uint64_t chain;
            WorldPose(body.transform(), pos, rot, scale, chain);
            b.position = pos;
            b.rotation = rot;
        }
    }

    void FindPairs() {
        contacts.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int n = m->getNumContacts();
            if (n == 0) continue;
            for (int j = 0; j < n; ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() > kTouchDistance) continue;
                ColliderEntry* c0 = Resolve(m->getBody0(), p.m_index0);
                ColliderEntry* c1 = Resolve(m->getBody1(), p.m_index1);
                if (!c0 || !c1 || c0 == c1 || !CollidersMayPair(c0, c1)) continue;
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
                contacts.push_back(sc);
            }
        }
        std::stable_sort(contacts.begin(), contacts.end(),
                         [](const StepContact& x, const StepContact& y) { return x.key < y.key; });
        nextPairs.clear();
        for (std::size_t i = 0; i < contacts.size();) {
            std::size_t j = i;
            while (j < contacts.size() && contacts[j].key == contacts[i].key) ++j;
            nextPairs.push_back(Pair{contacts[i].key, static_cast<int>(i), static_cast<int>(j - i)});
            i = j;
        }
        // Enters and stays in pair order, then exits.
        pending.clear();
        std::size_t k = 0;
        for (const Pair& p : nextPairs) {
            while (k < pairs.size() && pairs[k].key < p.key) ++k;
            const bool existed = k < pairs.size() && pairs[k].key == p.key;
            PendingCallback cb;
            cb.key = p.key;
            cb.contactBegin = p.contactBegin;
            cb.contactCount = p.contactCount;
            cb.type = p.key.trigger ? (existed ? CallbackType::TriggerStay : CallbackType::TriggerEnter)
                                    : (existed ? CallbackType::CollisionStay : CallbackType::CollisionEnter);
            pending.push_back(cb);
        }
        std::stable_partition(pending.begin(), pending.end(), [](const PendingCallback& c) {
            return c.type == CallbackType::TriggerEnter || c.type == CallbackType::CollisionEnter;
        });
        k = 0;
        for (const Pair& p : pairs) {
            while (k < nextPairs.size() && nextPairs[k].key < p.key) ++k;
            if (k < nextPairs.size() && nextPairs[k].key == p.key) continue;
            PendingCallback cb;
            cb.key = p.key;
            cb.type = p.key.trigger ? CallbackType::TriggerExit : CallbackType::CollisionExit;
            pending.push_back(cb);
        }
        pairs.swap(nextPairs);
        pendingDelivered = false;
        auto& log = owner.lastCallbacks_;
        log.clear();
        for (const PendingCallback& cb : pending) {
            ColliderEntry* a = FindCollider(cb.key.a);
            ColliderEntry* b = FindCollider(cb.key.b);
            log.push_back(CallbackRecord{cb.type, a ? Ref<Collider>(a->collider) : Ref<Collider>(),
                                         b ? Ref<Collider>(b->collider) : Ref<Collider>()});
        }
    }

    // ---- callbacks ----
    template <class Call>
    void DeliverTo(Collider& self, Call&& call) {
        const std::size_t start = receivers.size();
        GameObject& go = self.gameObject();
        for (std::size_t i = 0; i < go.componentCount(); ++i) receivers.push_back(&go.componentAt(i));
        Rigidbody* rb = self.entry_ && self.entry_->body ? self.entry_->body->body : nullptr;
        if (rb && &rb->gameObject() != &go) {
            GameObject& bo = rb->gameObject();
            for (std::size_t i = 0; i < bo.componentCount(); ++i) receivers.push_back(&bo.componentAt(i));
        }
        const std::size_t end = receivers.size();
        for (std::size_t i = start; i < end; ++i) call(*receivers[i]);
        receivers.resize(start);
    }

    template <class F>
    static void Guarded(Component& c, const char* hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string(c.TypeName()) + "." + hook + ": " + ex.what(), c.gameObject().name());
        } catch (...) {
            Log::Error(std::string(c.TypeName()) + "." + hook + ": unknown error", c.gameObject().name());
        }
    }

    static Vector3 BodyVelocity(const ColliderEntry& e) {
        return e.body ? e.body->body->velocity() : Vector3(0.0f);
    }

    void FillCollision(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA) {
        Collision& c = collision;
        c.collider = other.collider;
        c.rigidbody = other.body ? other.body->body : nullptr;
        c.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
        c.impulse = Vector3(0.0f);
        c.contacts.clear();
        for (int i = 0; i < cb.contactCount; ++i) {
            const StepContact& sc = contacts[static_cast<std::size_t>(cb.contactBegin + i)];
            ContactPoint p;
            p.point = sc.point;
            p.normal = selfIsA ? sc.normal : -sc.normal;
            p.separation = sc.separation;
            p.thisCollider = self.collider;
            p.otherCollider = other.collider;
            c.impulse += selfIsA ? sc.impulse : -sc.impulse;
            c.contacts.push_back(p);
        }
    }

    void DeliverSide(const PendingCallback& cb, ColliderEntry& self, ColliderEntry& other, bool selfIsA) {
        Collider& otherCollider = *other.collider;
        switch (cb.type) {
            case CallbackType::TriggerEnter:
            case CallbackType::TriggerStay:
            case CallbackType::TriggerExit: {
                const char* hook = cb.type == CallbackType::TriggerEnter  ? "OnTriggerEnter"
                                   : cb.type == CallbackType::TriggerStay ? "OnTriggerStay"
                                                                          : "OnTriggerExit";
                DeliverTo(*self.collider, [&](Component& comp) {
                    auto* r = dynamic_cast<ITriggerReceiver*>(&comp);
                    if (!r) return;
                    Guarded(comp, hook, [&] {
                        if (cb.type == CallbackType::TriggerEnter)
                            r->OnTriggerEnter(otherCollider);
                        else if (cb.type == CallbackType::TriggerStay)
                            r->OnTriggerStay(otherCollider);
                        else
                            r->OnTriggerExit(otherCollider);
                    });
                });
                break;
            }
            default: {
                const char* hook = cb.type == CallbackType::CollisionEnter  ? "OnCollisionEnter"
                                   : cb.type == CallbackType::CollisionStay ? "OnCollisionStay"
                                                                            : "OnCollisionExit";
                FillCollision(cb, self, other, selfIsA);
                DeliverTo(*self.collider, [&](Component& comp) {
                    auto* r = dynamic_cast<ICollisionReceiver*>(&comp);
                    if (!r) return;
                    Guarded(comp, hook, [&] {
                        if (cb.type == CallbackType::CollisionEnter)
                            r->OnCollisionEnter(collision);
                        else if (cb.type == CallbackType::CollisionStay)
                            r->OnCollisionStay(collision);
                        else
                            r->OnCollisionExit(collision);
                    });
                });
                break;
            }
        }
    }

    void Deliver() {
        if (pendingDelivered) return;
        pendingDelivered = true;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const PendingCallback cb = pending[i];
            ColliderEntry* a = FindCollider(cb.key.a);
            ColliderEntry* b = FindCollider(cb.key.b);
            if (!a || !b) continue;
            DeliverSide(cb, *a, *b, true);
            a = FindCollider(cb.key.a);
            b = FindCollider(cb.key.b);
            if (!a || !b) continue;
            DeliverSide(cb, *b, *a, false);
        }
    }

    // ---- queries ----
    bool QueryHitsTriggers(QueryTriggerInteraction q) const {
        if (q == QueryTriggerInteraction::UseGlobal) return owner.queriesHitTriggers();
        return q == QueryTriggerInteraction::Collide;
    }

    bool Eligible(const ColliderEntry& e, int mask, bool triggers) const {
        if (!Placed(e)) return false;
        if (e.trigger && !triggers) return false;
        return e.layer >= 0 && e.layer < 32 && ((mask >> e.layer) & 1);
    }

    // Colliders of one broadphase object.
    template <class F>
    void ForEachCollider(const btCollisionObject* o, F&& f) {
        if (o->getUserIndex() == kColliderKind) {
            f(*static_cast<ColliderEntry*>(o->getUserPointer()));
        } else if (o->getUserIndex() == kBodyKind) {
            auto* b = static_cast<BodyEntry*>(o->getUserPointer());
            for (ColliderEntry* s : b->solids) f(*s);
        }
    }

    // Clips a query line to the bounds of everything in the world, so that unlimited casts stay
    // precise. Returns false when the line misses them.
    bool ClipToWorld(const glm::dvec3& origin, const glm::dvec3& dir, double inflate, double& maxDistance) {
        btVector3 mn, mx;
        broadphase.getBroadphaseAabb(mn, mx);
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

    void CollectAlongRay(const glm::dvec3& origin, const glm::dvec3& dir, double length, double inflate) {
        candidates.clear();
        RayCandidates cb;
        cb.out = &candidates;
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
        broadphase.rayTest(from, to, cb, btVector3(-r, -r, -r), btVector3(r, r, r));
    }

    bool RayCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double maxDistance, Hit& out) {
        const btTransform frame = ShapeWorld(e);
        const glm::dvec3 center = Dv(frame.getOrigin());
        const glm::dquat rot = Dq(frame.getRotation());
        Geometry::RayHit h;
        bool hit = false;
        switch (e.collider->shape()) {
            case Collider::Shape::Sphere:
                hit = Geometry::RaySphere(origin, dir, center, e.radius, maxDistance, h);
                break;
            case Collider::Shape::Box:
                hit = Geometry::RayBox(origin, dir, center, rot, Dv(e.halfExtents), maxDistance, h);
                break;
            case Collider::Shape::Capsule: {
                glm::dvec3 axis(0.0);
                axis[e.axis] = e.halfSegment;
                const glm::dvec3 wa = rot * axis;
                hit = Geometry::RayCapsule(origin, dir, center - wa, center + wa, e.radius, maxDistance, h);
                break;
            }
            case Collider::Shape::Mesh: {
                if (e.convexMesh) {
                    btGjkEpaSolver2::sResults res;
                    const btScalar d = btGjkEpaSolver2::SignedDistance(ToBt(Fv(origin)), 0,
                                                                       static_cast<btConvexShape*>(e.shape.get()), frame, res);
                    if (d < 0) return false;  // starts inside the hull
                }
                const btTransform from(btQuaternion::getIdentity(), ToBt(Fv(origin)));
                const btTransform to(btQuaternion::getIdentity(), ToBt(Fv(origin + dir * maxDistance)));
                ClosestRay cb;
                btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(OwnerObject(e)), e.shape.get(),
                                                frame, cb);
                if (!cb.hasHit()) return false;
                h.distance = static_cast<double>(cb.m_closestHitFraction) * maxDistance;
                glm::dvec3 n = Dv(cb.normal);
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

    bool SphereOverlapsCollider(ColliderEntry& e, const glm::dvec3& center, double radius) {
        const btTransform frame = ShapeWorld(e);
        const glm::dvec3 c = Dv(frame.getOrigin());
        const glm::dquat rot = Dq(frame.getRotation());
        switch (e.collider->shape()) {
            case Collider::Shape::Sphere: {
                const double r = radius + e.radius;
                return glm::dot(center - c, center - c) < r * r;
            }
            case Collider::Shape::Box: {
                const glm::dvec3 p = Geometry::ClosestOnBox(center, c, rot, Dv(e.halfExtents));
                return glm::dot(center - p, center - p) < radius * radius ||
                       p == center;  // centre inside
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

    bool ShapesOverlap(btCollisionShape& probe, const btTransform& probeFrame, ColliderEntry& e, const btTransform& frame) {
        btCollisionObject a;
        a.setCollisionShape(&probe);
        a.setWorldTransform(probeFrame);
        btCollisionObject b;
        b.setCollisionShape(e.shape.get());
        b.setWorldTransform(frame);
        MinDistance cb;
        dynamics.contactPairTest(&a, &b, cb);
        return cb.distance < 0;
    }

    bool SweepCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double radius,
                       double maxDistance, Hit& out) {
        out.id = e.id;
        out.entry = &e;
        if (SphereOverlapsCollider(e, origin, radius)) {
            out.distance = 0.0;
            out.point = Vector3(0.0f);
            out.normal = Fv(-dir);
            return true;
        }
        const btTransform frame = ShapeWorld(e);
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
                btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(OwnerObject(e)),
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
    bool Cast(const Vector3& originF, const Vector3& directionF, float radius, float maxDistanceF, int mask,
              QueryTriggerInteraction q, bool sphere) {
        hits.clear();
        owner.SyncTransforms();
        const glm::dvec3 origin = Dv(originF);
        glm::dvec3 dir = Dv(directionF);
        const double len = glm::length(dir);
        if (!(len > 0.0) || !std::isfinite(len) || !(maxDistanceF >= 0.0f)) return false;
        dir /= len;
        if (sphere && !(radius >= 0.0f)) return false;
        double maxDistance = static_cast<double>(maxDistanceF);
        if (!ClipToWorld(origin, dir, sphere ? radius : 0.0, maxDistance)) return false;
        maxDistance = std::max(maxDistance, 0.0);
        const bool triggers = QueryHitsTriggers(q);
        CollectAlongRay(origin, dir, std::max(maxDistance, 1e-4), sphere ? radius : 0.0);
        for (const btCollisionObject* o : candidates) {
            ForEachCollider(o, [&](ColliderEntry& e) {
                if (!Eligible(e, mask, triggers)) return;
                Hit h;
                const bool ok = sphere ? SweepCollider(e, origin, dir, radius, maxDistance, h)
                                       : RayCollider(e, origin, dir, maxDistance, h);
                if (ok && h.distance <= static_cast<double>(maxDistanceF)) hits.push_back(h);
            });
        }
        std::sort(hits.begin(), hits.end(), HitOrder);
        return !hits.empty();
    }

    static RaycastHit ToHit(const Hit& h) {
        RaycastHit r;
        r.point = h.point;
        r.normal = h.normal;
        r.distance = static_cast<float>(h.distance);
        r.collider = Ref<Collider>(h.entry->collider);
        if (h.entry->body) r.rigidbody = Ref<Rigidbody>(h.entry->body->body);
        return r;
    }

    template <class Test>
    void Overlap(const btVector3& mn, const btVector3& mx, int mask, QueryTriggerInteraction q, Test&& test) {
        hits.clear();
        owner.SyncTransforms();
        candidates.clear();
        AabbCandidates cb;
        cb.out = &candidates;
        broadphase.aabbTest(mn, mx, cb);
        const bool triggers = QueryHitsTriggers(q);
        for (const btCollisionObject* o : candidates) {
            ForEachCollider(o, [&](ColliderEntry& e) {
                if (!Eligible(e, mask, triggers) || !test(e)) return;
                hits.push_back(Hit{0.0, e.id, Vector3(0.0f), Vector3(0.0f), &e});
            });
        }
        std::sort(hits.begin(), hits.end(), HitOrder);
    }
};

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {
    simulateHandle_ = world_.AddPhaseCallback(FramePhase::PhysicsSimulate, [this] { Simulate(Time::fixedDeltaTime()); });
    callbacksHandle_ = world_.AddPhaseCallback(FramePhase::PhysicsCallbacks, [this] { DeliverCallbacks(); });
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemovePhaseCallback(simulateHandle_);
    world_.RemovePhaseCallback(callbacksHandle_);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31 (got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB) + ")");
        return;
    }
    auto set = [&](int a, int b) {
        auto& row = impl_->layerMatrix[static_cast<std::size_t>(a)];
        if (ignore)
            row &= ~(1u << b);
        else
            row |= 1u << b;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Existing pairs are filtered again from scratch.
    for (auto& c : impl_->colliders) c->placementDirty = true;
    for (auto& b : impl_->bodies) b->compoundDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !impl_->LayersCollide(layerA, layerB); }

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    e->id = collider.GetInstanceID();
    e->layer = collider.gameObject().layer();
    collider.entry_ = e.get();
    collider.world_ = this;
    impl_->colliderById[e->id] = e.get();
    impl_->colliders.push_back(std::move(e));
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    impl_->Detach(*e);
    impl_->Retire(*e);
    impl_->DropPairsOf(e->id);
    impl_->colliderById.erase(e->id);
    collider.entry_ = nullptr;
    std::erase_if(impl_->colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.entry_) collider.entry_->shapeDirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->body = &body;
    b->id = body.GetInstanceID();
    b->compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, b->compound.get());
    b->rb = std::make_unique<btRigidBody>(info);
    b->rb->setUserPointer(b.get());
    b->rb->setUserIndex(kBodyKind);
    body.entry_ = b.get();
    body.world_ = this;
    impl_->bodies.push_back(std::move(b));
    ++impl_->attachEpoch;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyEntry* b = body.entry_;
    if (!b) return;
    if (b->inWorld) impl_->dynamics.removeRigidBody(b->rb.get());
    b->inWorld = false;
    const std::vector<ColliderEntry*> attached = b->attached;
    for (ColliderEntry* c : attached) {
        impl_->Detach(*c);
        impl_->DropPairsOf(c->id);
        c->placementDirty = true;
    }
    body.entry_ = nullptr;
    std::erase_if(impl_->bodies, [b](const std::unique_ptr<BodyEntry>& p) { return p.get() == b; });
    ++impl_->attachEpoch;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (!body.entry_) return;
    BodyEntry& b = *body.entry_;
    if (b.kinematic != body.isKinematic()) {
        b.flagsDirty = true;
        // Pairs with this body's colliders follow the new pairing rules from the next step.
    } else if (b.inWorld) {
        if (!b.kinematic) b.rb->setMassProps(body.mass(), ToBt(b.inertia * body.mass()));
        b.rb->updateInertiaTensor();
        Impl::ApplyConstraints(b);
    }
}

Bounds PhysicsWorld::ColliderBounds(const Collider& collider) {
    SyncTransforms();
    const ColliderEntry* e = collider.entry_;
    if (!e || !e->shape) return Bounds();
    btVector3 mn, mx;
    e->shape->getAabb(impl_->ShapeWorld(*e), mn, mx);
    Bounds b;
    b.SetMinMax(FromBt(mn), FromBt(mx));
    return b;
}

Vector3 PhysicsWorld::CenterOfMass(const Rigidbody& body) {
    SyncTransforms();
    const BodyEntry* b = body.entry_;
    if (!b || !b->inWorld) return body.transform().position();
    return FromBt(b->rb->getWorldTransform().getOrigin());
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyEntry* b = body.entry_;
    if (!b || !b->inWorld || b->kinematic) return false;
    return b->rb->getActivationState() == ISLAND_SLEEPING || body.sleepRequested_;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

std::vector<PhysicsWorld::PairInfo> PhysicsWorld::CurrentPairs() const {
    std::vector<PairInfo> out;
    for (const Pair& p : impl_->pairs) {
        ColliderEntry* a = impl_->FindCollider(p.key.a);
        ColliderEntry* b = impl_->FindCollider(p.key.b);
        if (!a || !b) continue;
        out.push_back(PairInfo{p.key.trigger, Ref<Collider>(a->collider), Ref<Collider>(b->collider)});
    }
    return out;
}

// ---- stepping ----

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::Simulate(float deltaTime) {
    if (!(deltaTime > 0.0f)) return;
    impl_->Sync();
    impl_->PrepareBodies(deltaTime);
    impl_->dynamics.stepSimulation(deltaTime, 1, deltaTime);
    impl_->WriteBackBodies();
    impl_->FindPairs();
}

void PhysicsWorld::DeliverCallbacks() { impl_->Deliver(); }

// ---- queries ----

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    if (!impl_->Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, false)) return false;
    hit = Impl::ToHit(impl_->hits.front());
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    return impl_->Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    impl_->Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
    out.reserve(impl_->hits.size());
    for (const Hit& h : impl_->hits) out.push_back(Impl::ToHit(h));
    return out;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    impl_->Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
    const std::size_t n = std::min(results.size(), impl_->hits.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = Impl::ToHit(impl_->hits[i]);
    return static_cast<int>(n);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!impl_->Cast(origin, direction, radius, maxDistance, layerMask, triggers, true)) return false;
    hit = Impl::ToHit(impl_->hits.front());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    impl_->Cast(origin, direction, radius, maxDistance, layerMask, triggers, true);
    out.reserve(impl_->hits.size());
    for (const Hit& h : impl_->hits) out.push_back(Impl::ToHit(h));
    return out;
}

int PhysicsWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    impl_->Cast(origin, direction, radius, maxDistance, layerMask, triggers, true);
    const std::size_t n = std::min(results.size(), impl_->hits.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = Impl::ToHit(impl_->hits[i]);
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(static_cast<std::size_t>(colliderCount()));
    out.resize(static_cast<std::size_t>(OverlapSphereNonAlloc(center, radius, out, layerMask, triggers)));
    return out;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f)) return 0;
    const btVector3 c = ToBt(center);
    const btVector3 r(radius, radius, radius);
    const glm::dvec3 dc = Dv(center);
    impl_->Overlap(c - r, c + r, layerMask, triggers,
                   [&](ColliderEntry& e) { return impl_->SphereOverlapsCollider(e, dc, radius); });
    const std::size_t n = std::min(results.size(), impl_->hits.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = impl_->hits[i].entry->collider;
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(static_cast<std::size_t>(colliderCount()));
    out.resize(static_cast<std::size_t>(OverlapBoxNonAlloc(center, halfExtents, out, orientation, layerMask, triggers)));
    return out;
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                     const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-6f));
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.1f));
    const btTransform frame = ToBt(center, Quat::Normalize(orientation));
    btVector3 mn, mx;
    box.getAabb(frame, mn, mx);
    impl_->Overlap(mn, mx, layerMask, triggers, [&](ColliderEntry& e) {
        return impl_->ShapesOverlap(box, frame, e, impl_->ShapeWorld(e));
    });
    const std::size_t n = std::min(results.size(), impl_->hits.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = impl_->hits[i].entry->collider;
    return static_cast<int>(n);
}

}  // namespace engine::physics
