#pragma once

class PathFollower;

// The level's registry of path followers.
class IPathFallowListener {
public:
    virtual ~IPathFallowListener() = default;

    // Called by every follower when it is set up.
    virtual void AddFollower(PathFollower* follower) = 0;
    virtual void RemoveFollower(PathFollower* follower) = 0;
};
