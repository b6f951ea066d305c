/*
 * Lets a path be walked by distance rather than by curve parameter. The constructor steps along
 * every segment with SegmentPoint and records the running distance in samples_, a table sorted by
 * distance that the other methods only read. PointAt turns a fraction into a distance, finds the
 * two samples around it and passes the parameter between them back to SegmentPoint.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine::tween {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    // Without a segment the table stays empty and length_ stays 0; PointAt answers such paths
    // before it reaches the table.
    if (points_.size() < 2) return;
    // Distance grows evenly with t on a straight segment, so one sample measures it exactly. The
    // lower bound of 1 keeps the division by perSegment valid.
    const int perSegment = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    const int segments = static_cast<int>(points_.size()) - 1;
    samples_.reserve(static_cast<std::size_t>(segments * perSegment + 1));
    samples_.push_back({0.0f, 0, 0.0f});
    Vector3 previous = points_.front();
    float distance = 0.0f;
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= perSegment; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(perSegment);
            const Vector3 p = SegmentPoint(s, t);
            distance += Vec::Distance(previous, p);
            samples_.push_back({distance, s, t});
            previous = p;
        }
    }
    length_ = distance;
}

Vector3 TweenPath::SegmentPoint(int segment, float t) const {
    const int n = static_cast<int>(points_.size());
    const auto at = [&](int i) { return points_[static_cast<std::size_t>(i)]; };
    const Vector3 p1 = at(segment);
    const Vector3 p2 = at(segment + 1);
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // Missing neighbours at the ends are mirrored, so the path leaves and reaches its ends
    // heading along the first and last segments.
    const Vector3 p0 = segment > 0 ? at(segment - 1) : p1 * 2.0f - p2;
    const Vector3 p3 = segment + 2 < n ? at(segment + 2) : p2 * 2.0f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so the curve passes through the given
    // points.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (points_.empty()) return Vector3(0.0f);
    if (points_.size() == 1 || length_ <= 0.0f) return points_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 1.0f) return points_.back();
    const float d = fraction * length_;
    // The last sample's distance is length_ and d does not exceed it, so the search finds an
    // entry.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& s, float value) { return s.distance < value; });
    if (it == samples_.begin()) return points_.front();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
    // Within one sample step the parameter is taken to grow evenly with distance.
    const float ta = a.segment == b.segment ? a.t : 0.0f;
    // A sample from the previous segment has t = 1, the same place as t = 0 here, hence ta = 0.
    // With straight segments of length 2 and 6, fraction 0.5 gives d = 4, k = (4 - 2) / 6 and a
    // point a third of the way along the second.
    return SegmentPoint(b.segment, ta + (b.t - ta) * k);
}

}  // namespace engine::tween
