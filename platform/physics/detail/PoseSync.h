#pragma once

#include <cstdint>

#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

class Shapes;
struct Simulation;

// Keeps the simulation in step with the scene: pushes the poses, shapes, attachments, layers and
// body flags of the registered colliders and bodies into it, and writes the simulated bodies back
// to their transforms after a step.
class PoseSync {
public:
    PoseSync(Simulation& sim, Shapes& shapes) : sim_(sim), shapes_(shapes) {}

    // Pushes whatever changed since the last push.
    void Sync();

    // Takes a collider out of the simulation (and out of its body).
    void Detach(ColliderEntry& e);
    // Body settings that take effect at once.
    static void ApplyConstraints(BodyEntry& b);

    // Before a step: velocities, forces, damping, gravity and sleep of the bodies.
    void PrepareBodies(float dt, const Vector3& gravity);
    // After a step: simulated bodies (and moved kinematic ones) to their transforms.
    void WriteBackBodies();

private:
    bool InSync() const;
    void Attach(ColliderEntry& e, BodyEntry* body);
    void ApplyBodyFlags(BodyEntry& b);
    void RebuildBody(BodyEntry& b);

    Simulation& sim_;
    Shapes& shapes_;
    // What the last Sync saw (see InSync).
    bool synced_ = false;
    std::uint64_t syncedTransforms_ = 0;
    std::uint64_t syncedAttachEpoch_ = 0;
};

}  // namespace engine::physics::detail
