#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/CastMemo.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Bounds.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace engine::physics {

class Collider;
class Rigidbody;

// The physics of one world (a World service: World::Current()->Service<PhysicsWorld>()).
// Each physics step of the loop runs, in FramePhase::PhysicsSimulate, the transform push, one
// simulation step of exactly the runtime's step length and the pair update, and in
// FramePhase::PhysicsCallbacks the trigger and collision callbacks that step found.
//
// Pairing: a trigger pair needs a trigger and at least one collider with a body (kinematic
// counts); a collision pair needs two solid colliders and at least one non-kinematic body;
// colliders of one body never pair; the layer matrix applies to both. Callbacks of a step run
// enters first, then stays, then exits, each in the order of the colliders' creation. A collider
// that is disabled, deactivated or destroyed leaves its pairs without exit callbacks; it enters
// again when it comes back overlapping.
//
// Queries push moved transforms first. Results are ordered by distance, ties by collider creation
// order; a non-allocating query fills at most the buffer's length with the nearest hits and returns
// the count. A ray that starts inside a sphere, box, capsule or convex mesh does not hit it; a sphere
// cast that starts overlapping a collider reports it at distance 0 with point (0, 0, 0) and the
// reversed cast direction as normal.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- settings ----
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
    // Layers 0..31; all pairs collide by default.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // The global default of QueryTriggerInteraction::UseGlobal (true: queries hit triggers).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // ---- queries ----
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As the closest-hit casts above; a cast that finds nothing is kept in `memo`, which answers
    // the same cast while it holds (see CastMemo).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                 CastMemo& memo, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                    int layerMask, CastMemo& memo, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> results,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the volume, in creation order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                              int layerMask = kDefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quat::identity,
                                      int layerMask = kDefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                           const Quaternion& orientation = Quat::identity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- stepping (the loop calls these; tests may too) ----
    // Pushes moved transforms and changed shapes into the simulation.
    void SyncTransforms();
    // One step: push, simulate `deltaTime` seconds in one substep, write dynamic bodies back to
    // their transforms, update the pairs. Callbacks wait for DeliverCallbacks().
    void Simulate(float deltaTime);
    // Runs the callbacks found by the last Simulate (once).
    void DeliverCallbacks();

    // ---- observation (test controls) ----
    enum class CallbackType { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct PairInfo {
        bool trigger = false;
        Ref<Collider> a;  // the earlier-created collider
        Ref<Collider> b;
    };
    struct CallbackRecord {
        CallbackType type = CallbackType::TriggerEnter;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    std::vector<PairInfo> CurrentPairs() const;
    // The callbacks of the last step, as found (whether or not delivered yet).
    const std::vector<CallbackRecord>& LastStepCallbacks() const;
    int bodyCount() const;
    int colliderCount() const;

    // ---- used by the components ----
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    Bounds ColliderBounds(const Collider& collider);
    Vector3 CenterOfMass(const Rigidbody& body);
    bool IsSleeping(const Rigidbody& body) const;

    struct Impl;

private:
    // The closest-hit ray or sphere cast (`sphere`), kept in `memo` when given.
    bool ClosestCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                     int layerMask, QueryTriggerInteraction triggers, bool sphere, CastMemo* memo);

    World& world_;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::vector<CallbackRecord> lastCallbacks_;  // written by the pair tracker when asked for
    PhaseHandle simulateHandle_;
    PhaseHandle callbacksHandle_;
};

}  // namespace engine::physics
