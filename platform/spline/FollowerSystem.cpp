/*
 * Keeps a list of followers and steps those in physics-step mode from a phase callback held for
 * the object's lifetime. Removal during a pass leaves a null hole, so the indices of the running
 * loop stay valid.
 */
#include "platform/spline/FollowerSystem.h"

#include <algorithm>

#include "platform/runtime/Time.h"
#include "platform/spline/SplineFollower.h"

namespace engine::spline {

FollowerSystem::FollowerSystem(World& world) : world_(world) {
    handle_ = world_.AddPhaseCallback(FramePhase::FixedFollowers, [this] { StepAll(Time::fixedDeltaTime()); });
}

FollowerSystem::~FollowerSystem() { world_.RemovePhaseCallback(handle_); }

void FollowerSystem::Add(SplineFollower& follower) { followers_.push_back(&follower); }

void FollowerSystem::Remove(SplineFollower& follower) {
    auto it = std::find(followers_.begin(), followers_.end(), &follower);
    if (it == followers_.end()) return;
    if (iterating_ > 0) {
        *it = nullptr;  // compacted after the pass
        holes_ = true;
    } else {
        followers_.erase(it);
    }
}

void FollowerSystem::StepAll(float deltaTime) {
    // A counter rather than a flag: if a step starts a nested pass, the inner one must not compact
    // the list the outer one still indexes.
    ++iterating_;
    // Followers enabled during the pass wait for the next step.
    const std::size_t count = followers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SplineFollower* f = followers_[i];
        if (f && f->updateMode() == SplineFollower::UpdateMode::PhysicsStep) f->Step(deltaTime);
    }
    if (--iterating_ == 0 && holes_) {
        std::erase(followers_, nullptr);
        holes_ = false;
    }
}

}  // namespace engine::spline
