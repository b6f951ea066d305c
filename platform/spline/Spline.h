#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplinePoint.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTypes.h"

namespace engine::spline {

// A spline component: control points in world space or in its object's local space, evaluated
// in world space by arc length (percent p is the distance p x length()).
//
// The world-space geometry is measured at a rebuild. With automatic updates on (the default) a
// query first rebuilds when the points or settings changed or, for local points, when the
// object moved. With them off the geometry stays as last built until Rebuild(); edits wait.
class Spline final : public Component {
public:
    // ---- control points ----
    SplineSpace space() const { return space_; }
    // Keeps the points where they are in the world (they are converted).
    void SetSpace(SplineSpace space);
    int pointCount() const { return static_cast<int>(points_.size()); }
    // The points as stored, in space().
    const std::vector<SplinePoint>& points() const { return points_; }
    // Points given in `space`; they are converted to space() for storage.
    void SetPoints(const std::vector<SplinePoint>& points, SplineSpace space);
    void SetPoints(const std::vector<SplinePoint>& points) { SetPoints(points, space_); }
    // A point in the requested space; a default point for an index out of range.
    SplinePoint GetPoint(int index, SplineSpace space = SplineSpace::World) const;
    void SetPoint(int index, const SplinePoint& point, SplineSpace space = SplineSpace::World);
    Vector3 GetPointPosition(int index, SplineSpace space = SplineSpace::World) const {
        return GetPoint(index, space).position;
    }

    // ---- settings ----
    SplineType type() const { return type_; }
    void SetType(SplineType type);
    bool isClosed() const { return closed_; }
    void SetClosed(bool closed);
    double precision() const { return precision_; }
    // In (0, 1]; 0.95 by default.
    void SetPrecision(double precision);
    bool autoUpdate() const { return autoUpdate_; }
    void SetAutoUpdate(bool on) { autoUpdate_ = on; }
    // Measures the curve now from the current points and pose.
    void Rebuild();

    // ---- evaluation (world space) ----
    double length() const { return Curve().Length(); }
    double CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const {
        return Curve().CalculateLength(fromPercent, toPercent);
    }
    SplineSample Evaluate(double percent) const { return Curve().Evaluate(percent); }
    Vector3 EvaluatePosition(double percent) const { return Curve().EvaluatePosition(percent); }
    double Travel(double fromPercent, double distance, Direction direction = Direction::Forward) const {
        return Curve().Travel(fromPercent, distance, direction);
    }
    double PercentAtDistance(double distance) const { return Curve().PercentAtDistance(distance); }
    double DistanceAtPercent(double percent) const { return Curve().DistanceAtPercent(percent); }
    // Nearest point of the spline to a world point; the sample carries its percent.
    SplineSample Project(const Vector3& worldPoint) const { return Curve().Project(worldPoint); }
    // The measured world-space curve (rebuilt first when automatic updates ask for it).
    const SplineCurve& Curve() const {
        if (NeedsRebuild()) RebuildNow();
        return curve_;
    }
    // Rises with every rebuild, so users of the geometry can tell it changed.
    std::uint64_t version() const { return version_; }

private:
    bool NeedsRebuild() const {
        if (!built_) return true;
        if (!autoUpdate_) return false;
        return dirty_ || (space_ == SplineSpace::Local && PoseMoved());
    }
    // Whether the object's pose differs from the one the curve was built with.
    bool PoseMoved() const;
    void RebuildNow() const;
    Matrix4x4 PoseMatrix() const;

    std::vector<SplinePoint> points_;
    SplineSpace space_ = SplineSpace::World;
    SplineType type_ = SplineType::CatmullRom;
    bool closed_ = false;
    double precision_ = SplineCurve::kDefaultPrecision;
    bool autoUpdate_ = true;

    mutable SplineCurve curve_;
    mutable bool built_ = false;
    mutable bool dirty_ = true;
    // Transform::changeCount() when the pose last matched builtPose_: while it stands nothing
    // moved, so the matrix need not be built again. A copy sits on another object: unknown.
    struct PoseStamp {
        static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
        std::uint64_t count = kUnknown;
        PoseStamp() = default;
        PoseStamp(const PoseStamp&) {}
        PoseStamp& operator=(const PoseStamp&) {
            count = kUnknown;
            return *this;
        }
    };
    mutable Matrix4x4 builtPose_{1.0f};
    mutable PoseStamp poseCheckedAt_;
    mutable std::uint64_t version_ = 0;
};

}  // namespace engine::spline
