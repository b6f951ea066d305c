#pragma once

#include <vector>

#include "platform/runtime/Math.h"
#include "platform/tween/TweenTypes.h"

namespace engine::tween {

// A path through points, straight or Catmull-Rom, measured by sampling each segment so that
// PointAt moves at constant speed along it.
class TweenPath {
public:
    TweenPath() = default;
    // `resolution`: samples per segment used to measure a curved path (at least 1).
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    float length() const { return length_; }
    const std::vector<Vector3>& points() const { return points_; }
    // The point at `fraction` (0..1, clamped) of the path's length.
    Vector3 PointAt(float fraction) const;
    // The point at parameter t in [0, 1] of segment `segment` (points i to i + 1).
    Vector3 SegmentPoint(int segment, float t) const;

private:
    struct Sample {
        float distance;
        int segment;
        float t;
    };

    std::vector<Vector3> points_;
    PathType type_ = PathType::CatmullRom;
    std::vector<Sample> samples_;
    float length_ = 0.0f;
};

}  // namespace engine::tween
