#pragma once

#include <vector>

#include "platform/runtime/World.h"

namespace engine::spline {

class SplineFollower;

// Moves the physics-step followers of a world in FramePhase::FixedFollowers, in the order they
// were enabled (a World service).
class FollowerSystem {
public:
    explicit FollowerSystem(World& world);
    ~FollowerSystem();
    FollowerSystem(const FollowerSystem&) = delete;
    FollowerSystem& operator=(const FollowerSystem&) = delete;

    void Add(SplineFollower& follower);
    void Remove(SplineFollower& follower);
    void StepAll(float deltaTime);

private:
    World& world_;
    PhaseHandle handle_;
    std::vector<SplineFollower*> followers_;
    int iterating_ = 0;
    bool holes_ = false;
};

}  // namespace engine::spline
