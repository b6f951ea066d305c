#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

class Shapes;
struct Simulation;

// Keeps the simulation in step with the scene: pushes the poses, shapes, attachments, layers and
// body flags of the registered colliders and bodies into it, and writes the simulated bodies back
// to their transforms after a step. Entries are queued when something of theirs changes (their
// transform watch, a setting, an attachment), and a push reads the queued ones only, so its cost
// follows what moved, not how many objects the world holds.
class PoseSync {
public:
    PoseSync(Simulation& sim, Shapes& shapes) : sim_(sim), shapes_(shapes) {}

    // Pushes whatever changed since the last push.
    void Sync();

    // A registered entry watches its transform and is read at the next push.
    void Add(ColliderEntry& e);
    void Add(BodyEntry& b);
    // An entry leaving the world stops watching and leaves the queue.
    void Remove(ColliderEntry& e);
    void Remove(BodyEntry& b);
    // Read at the next push.
    void Queue(ColliderEntry& e);
    void Queue(BodyEntry& b);
    // Every collider placed and every body built again at the next push (pairs filtered anew).
    void ReplaceAll();

    // Takes a collider out of the simulation (and out of its body).
    void Detach(ColliderEntry& e);
    // Body settings that take effect at once.
    static void ApplyConstraints(BodyEntry& b);
    static void ApplyMass(BodyEntry& b, btScalar mass, const btVector3& inertia);

    // Bullet's setters of a step's hand-over, each skipped where the body already holds, to the bit,
    // all that it would set: most steps hand the same values over again.
    static void Activate(btRigidBody& rb);
    static void SetDamping(btRigidBody& rb, btScalar linear, btScalar angular);
    static void SetGravity(BodyEntry& b, const btVector3& acceleration);

    // Before a step: velocities, forces, damping, gravity and sleep of the bodies.
    void PrepareBodies(float dt, const Vector3& gravity);
    // After a step: simulated bodies (and moved kinematic ones) to their transforms.
    void WriteBackBodies();

private:
    void SyncBodyPose(BodyEntry& b);
    void SyncCollider(ColliderEntry& e);
    void SyncBody(BodyEntry& b);
    void Attach(ColliderEntry& e, BodyEntry* body);
    void ApplyBodyFlags(BodyEntry& b);
    void RebuildBody(BodyEntry& b);

    Simulation& sim_;
    Shapes& shapes_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t syncedAttachEpoch_ = 0;
    std::vector<ColliderEntry*> queuedColliders_;
    std::vector<BodyEntry*> queuedBodies_;
};

}  // namespace engine::physics::detail
