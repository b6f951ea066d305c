/*
 * Forwards each static call to the PhysicsWorld of whichever world is current at that moment,
 * holding no state of its own. All calls go through World(), so they share its one precondition
 * and throw std::logic_error when no world is live. Results come back exactly as the PhysicsWorld
 * gives them.
 */
#pragma once

#include <span>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace engine::physics {

// The current world's physics (World::Current()->Service<PhysicsWorld>()), for call sites written
// as static queries. Needs a live world.
struct Physics {
    // The reference belongs to the current world, so fetch it again after the world changes
    // instead of storing it.
    static PhysicsWorld& World();

    static Vector3 gravity() { return World().gravity(); }
    static void SetGravity(const Vector3& g) { World().SetGravity(g); }
    static bool queriesHitTriggers() { return World().queriesHitTriggers(); }
    static void SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
    // Leaving out the last argument passes true; undoing it takes an explicit false.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { World().IgnoreLayerCollision(a, b, ignore); }
    static bool GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }
    static void SyncTransforms() { World().SyncTransforms(); }

    // The defaults written here are filled in at the call site and passed on in full, so changing
    // a default in PhysicsWorld does not alter calls made through this struct.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = PhysicsWorld::kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().Raycast(origin, direction, hit, maxDistance, layerMask, q);
    }
    // Chosen when the third argument is not a RaycastHit. That argument is the distance, never the
    // mask: Raycast(o, d, 1 << 8) compiles, but casts 256 units against the default layers. To
    // give a mask, give the distance first.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = PhysicsWorld::kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().Raycast(origin, direction, maxDistance, layerMask, q);
    }
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = PhysicsWorld::kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().RaycastAll(origin, direction, maxDistance, layerMask, q);
    }
    // The caller owns the storage behind the span and its size is fixed for the call, so use the
    // returned int, not results.size(), to tell how many entries to read.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = PhysicsWorld::kInfinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, q);
    }
    // The radius comes between origin and direction, unlike Raycast's order.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = PhysicsWorld::kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, q);
    }
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = PhysicsWorld::kInfinity,
                                                 int layerMask = kDefaultRaycastLayers,
                                                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().SphereCastAll(origin, radius, direction, maxDistance, layerMask, q);
    }
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = PhysicsWorld::kInfinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask, q);
    }
    // There is no distance here, so the third argument is already the layer mask, unlike in the
    // casts.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = kDefaultRaycastLayers,
                                                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().OverlapSphere(center, radius, layerMask, q);
    }
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().OverlapSphereNonAlloc(center, radius, results, layerMask, q);
    }
    // Takes half extents, while BoxCollider::size() is the full size: to cover an unscaled box of
    // size (2, 4, 6), pass (1, 2, 3). An orientation must be given before a mask can be.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quat::identity,
                                             int layerMask = kDefaultRaycastLayers,
                                             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return World().OverlapBox(center, halfExtents, orientation, layerMask, q);
    }
};

}  // namespace engine::physics
