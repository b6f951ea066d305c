/*
 * Stores control points in one space, converts them on the way in and out, and feeds a world-space
 * SplineCurve. Edits go to the stored points and settings and set dirty_; a query through Curve()
 * or an explicit Rebuild() then reaches RebuildNow(), which records the pose it used and raises
 * the version.
 */
#include "platform/spline/Spline.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"

namespace engine::spline {

namespace {

// Tangents are converted as points, translation included, because they hold handle positions
// rather than directions. Normals are only rotated; the remaining fields come along with the copy.
SplinePoint Convert(const SplinePoint& p, const Matrix4x4& points, const Matrix4x4& directions) {
    SplinePoint out = p;
    out.position = Mat::MultiplyPoint3x4(points, p.position);
    out.tangent = Mat::MultiplyPoint3x4(points, p.tangent);
    out.tangent2 = Mat::MultiplyPoint3x4(points, p.tangent2);
    out.normal = Vec::Normalize(Mat::MultiplyVector(directions, p.normal));
    return out;
}

}  // namespace

Matrix4x4 Spline::PoseMatrix() const { return space_ == SplineSpace::Local ? transform().localToWorldMatrix() : Matrix4x4(1.0f); }

void Spline::SetSpace(SplineSpace space) {
    if (space == space_) return;
    // The world positions are gathered before space_ changes, because GetPoint() reads the stored
    // points according to space_.
    std::vector<SplinePoint> world;
    world.reserve(points_.size());
    for (int i = 0; i < pointCount(); ++i) world.push_back(GetPoint(i, SplineSpace::World));
    space_ = space;
    SetPoints(world, SplineSpace::World);
}

void Spline::SetPoints(const std::vector<SplinePoint>& points, SplineSpace space) {
    points_.clear();
    points_.reserve(points.size());
    if (space == space_) {
        points_ = points;
    } else {
        const Matrix4x4 toWorld = transform().localToWorldMatrix();
        const Matrix4x4 m = space == SplineSpace::Local ? toWorld : glm::inverse(toWorld);
        const Quaternion r = space == SplineSpace::Local ? transform().rotation() : glm::inverse(transform().rotation());
        const Matrix4x4 rm = glm::mat4_cast(r);
        for (const SplinePoint& p : points) points_.push_back(Convert(p, m, rm));
    }
    dirty_ = true;
}

SplinePoint Spline::GetPoint(int index, SplineSpace space) const {
    if (index < 0 || index >= pointCount()) return SplinePoint();
    const SplinePoint& p = points_[static_cast<std::size_t>(index)];
    if (space == space_) return p;
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    if (space == SplineSpace::World) return Convert(p, toWorld, glm::mat4_cast(transform().rotation()));
    return Convert(p, glm::inverse(toWorld), glm::mat4_cast(glm::inverse(transform().rotation())));
}

void Spline::SetPoint(int index, const SplinePoint& point, SplineSpace space) {
    if (index < 0) {
        Log::Warning("Spline point index " + std::to_string(index) + " is negative; nothing set");
        return;
    }
    if (index >= pointCount()) points_.resize(static_cast<std::size_t>(index) + 1, point);
    SplinePoint stored = point;
    if (space != space_) {
        const Matrix4x4 toWorld = transform().localToWorldMatrix();
        stored = space == SplineSpace::Local
                     ? Convert(point, toWorld, glm::mat4_cast(transform().rotation()))
                     : Convert(point, glm::inverse(toWorld), glm::mat4_cast(glm::inverse(transform().rotation())));
    }
    points_[static_cast<std::size_t>(index)] = stored;
    dirty_ = true;
}

void Spline::SetType(SplineType type) {
    type_ = type;
    dirty_ = true;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

void Spline::SetPrecision(double precision) {
    curve_.SetPrecision(precision);  // validates and logs
    // Takes back the value the curve accepted, so a request of 2.0 is kept as 1.0 and one of 0 as
    // 0.01.
    precision_ = curve_.Precision();
    dirty_ = true;
}

bool Spline::PoseMoved() const {
    const std::uint64_t now = Transform::changeCount();
    if (now == poseCheckedAt_.count) return false;
    // On a difference the stamp stays old, so the answer remains true until RebuildNow() records
    // the new pose. When some other transform moved, the matrices match and the new stamp makes
    // the next check cheap again.
    if (PoseMatrix() != builtPose_) return true;
    poseCheckedAt_.count = now;
    return false;
}

// Const because queries trigger it: even a read through Curve() may rewrite the mutable curve,
// pose and version.
void Spline::RebuildNow() const {
    builtPose_ = PoseMatrix();
    poseCheckedAt_.count = Transform::changeCount();
    std::vector<SplinePoint> world;
    world.reserve(points_.size());
    if (space_ == SplineSpace::Local) {
        const Matrix4x4 rm = glm::mat4_cast(transform().rotation());
        for (const SplinePoint& p : points_) world.push_back(Convert(p, builtPose_, rm));
    } else {
        world = points_;
    }
    curve_.SetPoints(world);
    curve_.SetType(type_);
    curve_.SetClosed(closed_);
    curve_.SetPrecision(precision_);
    // Comes after the four setters, which just store their values; the geometry is computed here
    // from all of them.
    curve_.Rebuild();
    built_ = true;
    dirty_ = false;
    ++version_;
}

// Builds regardless of dirty_ and of automatic updates, so the version rises even if nothing
// changed.
void Spline::Rebuild() { RebuildNow(); }

}  // namespace engine::spline
