/*
 * Drives a position setter along a TweenPath that is built when the tween starts, not when it is
 * created. Startup puts the current position in front of the given points, and ApplyProgress then
 * samples that path, shifting it for incremental loops and rounding last.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenPath.h"

namespace engine::tween::detail {

// Moves a position along a path that starts where the target is when the tween starts and runs
// through the given points (offsets from that start when relative).
class PathTweenNode final : public TweenNode {
public:
    PathTweenNode(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  std::vector<Vector3> points, PathType type, PathMode mode, int resolution)
        : TweenNode(Kind::Tweener),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          waypoints_(std::move(points)),
          type_(type),
          mode_(mode),
          resolution_(resolution) {}

    const TweenPath& path() const { return path_; }
    PathMode mode() const { return mode_; }

protected:
    void Startup() override {
        const Vector3 start = getter_();
        std::vector<Vector3> all;
        all.reserve(waypoints_.size() + 1);
        all.push_back(start);
        // The start is added to each relative point, not the point before it: from 5, offsets 1
        // and 3 give 6 and 8.
        for (const Vector3& p : waypoints_) all.push_back(relative ? start + p : p);
        path_ = TweenPath(std::move(all), type_, resolution_);
    }

    void ApplyProgress(float p, int loopIndex) override {
        if (path_.points().empty()) return;
        Vector3 v = path_.PointAt(p);
        // Each further loop begins where the last one ended: for a path from 0 to 10, loop index 2
        // is shifted by 20.
        if (loopType == LoopType::Incremental && loopIndex > 0)
            v += (path_.points().back() - path_.points().front()) * static_cast<float>(loopIndex);
        if (snapping) v = glm::round(v);
        setter_(v);
    }

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    TweenPath path_;
};

}  // namespace engine::tween::detail
