#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/spline/SplinePoint.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTypes.h"

namespace engine::spline {

// The geometry of a spline through control points given in world space, parametrised by arc
// length. Rebuild() measures the curve once by Gauss-Legendre quadrature into a table of
// sub-intervals; every query after that is a table lookup plus a polynomial evaluation, so the
// percent p maps to the distance p x Length() along the curve.
class SplineCurve {
public:
    static constexpr double kDefaultPrecision = 0.95;

    void SetPoints(const std::vector<SplinePoint>& points);
    const std::vector<SplinePoint>& Points() const { return points_; }
    void SetType(SplineType type) { type_ = type; }
    SplineType Type() const { return type_; }
    void SetClosed(bool closed) { closed_ = closed; }
    bool Closed() const { return closed_; }
    // In (0, 1]; values outside are logged and clamped. Sets the number of table sub-intervals
    // per segment (ceil(20 x precision)).
    void SetPrecision(double precision);
    double Precision() const { return precision_; }

    // Measures the curve as it is now configured. Queries before the first rebuild see an empty curve.
    void Rebuild();

    std::size_t SegmentCount() const { return coeffs_.size(); }
    // Table entries (sub-interval ends) over the whole curve, the sample density of generated meshes.
    std::size_t SampleCount() const { return entries_.size(); }
    int SubdivisionsPerSegment() const;
    // The SampleCount() a curve through `points` control points will have, before it is built.
    static std::size_t SampleCountFor(std::size_t points, bool closed = false, double precision = kDefaultPrecision);

    double Length() const { return length_; }
    // Distance along the curve between two percents (absolute).
    double CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
    double PercentAtDistance(double distance) const;
    double DistanceAtPercent(double percent) const;
    // Moves `distance` world units from `fromPercent` in `direction`, clamped to the ends, so the
    // result reaches exactly 1 or 0.
    double Travel(double fromPercent, double distance, Direction direction = Direction::Forward) const;

    // Where a traveller's last query fell in the table. Handed back with its next query, the
    // search tries that sub-interval and the next one first; any value is safe, a cursor that no
    // longer fits (another curve, a rebuild, a jump) only costs the full search.
    struct Cursor {
        std::size_t entry = 0;
    };

    SplineSample Evaluate(double percent) const;
    SplineSample Evaluate(double percent, Cursor& cursor) const;
    Vector3 EvaluatePosition(double percent) const;
    // Nearest point of the curve to `point`; the sample carries its percent.
    SplineSample Project(const Vector3& point) const;

private:
    using Poly = std::array<glm::dvec3, 4>;  // a + b t + c t^2 + d t^3

    struct Entry {
        double u = 0.0;  // global curve parameter: segment index + local t
        double s = 0.0;  // arc length from the start
        Vector3 position{0.0f};
        // The inverse map u(s) over the sub-interval that starts here: its length and parameter
        // span, the cubic Hermite's end slopes (inverse speeds dt/ds scaled by the length) and
        // whether those would make it non-monotone, so it is a straight line instead.
        double h = 0.0;
        double du = 0.0;
        double m0 = 0.0;
        double m1 = 0.0;
        bool straight = true;
    };

    void BuildSegments();
    void Locate(double u, std::size_t& segment, double& t) const;
    glm::dvec3 PositionAt(std::size_t segment, double t) const;
    glm::dvec3 DerivativeAt(std::size_t segment, double t) const;
    double ArcLength(std::size_t segment, double t0, double t1) const;
    // The table entry starting the sub-interval that holds s, 0 < s < Length().
    std::size_t EntryAt(double s, Cursor& cursor) const;
    double ParamAtDistance(double s, Cursor& cursor) const;
    double DistanceAtParam(double u) const;
    SplineSample SampleAtParam(double u, double percent) const;
    // The unit tangent and up of a sample at t on a segment.
    void AxesAt(std::size_t segment, double t, Vector3& forward, Vector3& up) const;

    std::vector<SplinePoint> points_;
    SplineType type_ = SplineType::CatmullRom;
    bool closed_ = false;
    double precision_ = kDefaultPrecision;

    // Built by Rebuild().
    std::vector<Poly> coeffs_;
    std::vector<Poly> normalCoeffs_;
    std::vector<std::array<double, 2>> sizeCoeffs_;
    // A segment whose tangent and normal polynomials are constant (a straight stretch without
    // roll) has the same axes at every t, worked out once; elsewhere `fixed` is false.
    struct SegmentAxes {
        bool fixed = false;
        Vector3 forward{0.0f};
        Vector3 up{0.0f};
    };
    std::vector<SegmentAxes> axes_;
    std::vector<Entry> entries_;
    int subdivisions_ = 1;
    double length_ = 0.0;
    bool single_ = false;  // exactly one control point
};

}  // namespace engine::spline
