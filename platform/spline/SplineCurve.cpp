/*
 * Turns control points into one cubic per segment plus a table of arc lengths, and answers queries
 * by percent of the total length. Rebuild() makes both; the setters merely store, so it must run
 * before queries reflect them. A query goes from percent to distance, through the table to a
 * parameter u, and from there to a segment and its local t. u is the segment number plus t, so
 * 2.25 lies a quarter of the way into the third segment. The polynomials are evaluated in doubles
 * and narrowed to float for the results.
 */
#include "platform/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/runtime/Log.h"

namespace engine::spline {

namespace {

using glm::dvec3;

// Five-point Gauss-Legendre on [-1, 1].
constexpr std::array<double, 5> kGaussX{0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                        0.9061798459386640};
// Paired with the nodes by index. The weights add up to 2, the width of [-1, 1], which is why
// ArcLength() scales its sum by half the interval.
constexpr std::array<double, 5> kGaussW{0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                        0.2369268850561891, 0.2369268850561891};

dvec3 D(const Vector3& v) { return dvec3(v.x, v.y, v.z); }
Vector3 F(const dvec3& v) { return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)); }

// Inlined: every sample evaluates a position, a tangent and a normal, and calls would pass each
// vector through memory.
[[gnu::always_inline]] inline dvec3 Eval(const std::array<dvec3, 4>& c, double t) {
    return c[0] + t * (c[1] + t * (c[2] + t * c[3]));
}
[[gnu::always_inline]] inline dvec3 EvalDerivative(const std::array<dvec3, 4>& c, double t) {
    return c[1] + t * (2.0 * c[2] + t * 3.0 * c[3]);
}

// Coefficients in rising powers of t, as Eval() takes them. The curve runs from p1 at t = 0 to p2
// at t = 1, and its tangent at p1 is half of p2 - p0.
std::array<dvec3, 4> CatmullRom(const dvec3& p0, const dvec3& p1, const dvec3& p2, const dvec3& p3) {
    return {p1, 0.5 * (p2 - p0), 0.5 * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3), 0.5 * (-p0 + 3.0 * p1 - 3.0 * p2 + p3)};
}

// The curve runs from p0 to p3; p1 and p2 are handle positions, so the starting tangent is 3 * (p1
// - p0).
std::array<dvec3, 4> Bezier(const dvec3& p0, const dvec3& p1, const dvec3& p2, const dvec3& p3) {
    return {p0, 3.0 * (p1 - p0), 3.0 * (p0 - 2.0 * p1 + p2), -p0 + 3.0 * p1 - 3.0 * p2 + p3};
}

std::array<dvec3, 4> Line(const dvec3& a, const dvec3& b) { return {a, b - a, dvec3(0.0), dvec3(0.0)}; }

dvec3 NormalizeOr(const dvec3& v, const dvec3& fallback) {
    const double len = glm::length(v);
    return len > 1e-12 ? v / len : fallback;
}

// `candidate` less its part along the unit `forward`, normalised; false when that is degenerate.
[[gnu::always_inline]] inline bool OrthogonalPart(const dvec3& candidate, const dvec3& forward, dvec3& out) {
    const dvec3 v = candidate - glm::dot(candidate, forward) * forward;
    const double len = glm::length(v);
    // Written as a negation so that a NaN length also counts as degenerate.
    if (!(len > 1e-9)) return false;
    out = v / len;
    return true;
}

// Orthogonalise's fallbacks for a degenerate candidate: world up or else world forward made
// orthogonal, world up itself when both are degenerate.
dvec3 FallbackUp(const dvec3& forward) {
    dvec3 up;
    // For a path going straight up, forward is (0, 1, 0) and world up has no orthogonal part left,
    // so the result is (0, 0, 1).
    if (OrthogonalPart(dvec3(0, 1, 0), forward, up) || OrthogonalPart(dvec3(0, 0, 1), forward, up)) return up;
    return dvec3(0, 1, 0);
}

// The up vector: `raw` made orthogonal to the unit `forward`, with fallbacks when it is degenerate.
// Inlined for every sample; the rare fallbacks are not.
[[gnu::always_inline]] inline dvec3 Orthogonalise(const dvec3& raw, const dvec3& forward) {
    dvec3 up;
    return OrthogonalPart(raw, forward, up) ? up : FallbackUp(forward);
}

}  // namespace

void SplineCurve::SetPoints(const std::vector<SplinePoint>& points) { points_ = points; }

void SplineCurve::SetPrecision(double precision) {
    // The negated test rejects NaN too, which then fails the comparison with 1.0 and becomes 0.01.
    if (!(precision > 0.0 && precision <= 1.0)) {
        const double clamped = precision > 1.0 ? 1.0 : 0.01;
        Log::Warning(fmt::format("Spline precision {} is outside (0, 1]; using {}", precision, clamped));
        precision = clamped;
    }
    precision_ = precision;
}

namespace {
// Precision 0.95 gives 19 sub-intervals per segment and 0.01 gives 1. The small subtraction stops
// a product that rounding left just above a whole number from adding another one.
int Subdivisions(double precision) { return std::max(1, static_cast<int>(std::ceil(precision * 20.0 - 1e-9))); }
}  // namespace

int SplineCurve::SubdivisionsPerSegment() const { return Subdivisions(precision_); }

std::size_t SplineCurve::SampleCountFor(std::size_t points, bool closed, double precision) {
    // Matches the table Rebuild() makes: no entry for no points, one for a single point. Five open
    // points at 19 subdivisions give 4 * 19 + 1 = 77, and closed 5 * 19 + 1 = 96.
    if (points < 2) return points;
    const std::size_t segments = closed ? points : points - 1;
    return segments * static_cast<std::size_t>(Subdivisions(precision)) + 1;
}

void SplineCurve::BuildSegments() {
    coeffs_.clear();
    normalCoeffs_.clear();
    sizeCoeffs_.clear();
    axes_.clear();
    const std::size_t n = points_.size();
    single_ = n == 1;
    // Leaving coeffs_ empty is what tells the queries that there is no curve; single_ then
    // separates one point from none.
    if (n < 2) return;
    const std::size_t segments = closed_ ? n : n - 1;
    coeffs_.reserve(segments);
    normalCoeffs_.reserve(segments);
    sizeCoeffs_.reserve(segments);

    auto index = [&](long i) -> const SplinePoint* {
        // Wraps in two steps because % keeps the sign of a negative left operand: with n = 4,
        // index -1 becomes -1, then 3.
        if (closed_) return &points_[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                                              static_cast<long>(n))];
        // Null stands for a missing neighbour at an open end. The segment's own points i and i + 1
        // are in range for every s, so those are dereferenced unchecked.
        if (i < 0 || i >= static_cast<long>(n)) return nullptr;
        return &points_[static_cast<std::size_t>(i)];
    };

    for (std::size_t s = 0; s < segments; ++s) {
        const long i = static_cast<long>(s);
        const SplinePoint& a = *index(i);
        const SplinePoint& b = *index(i + 1);
        const dvec3 pa = D(a.position);
        const dvec3 pb = D(b.position);
        switch (type_) {
            case SplineType::CatmullRom: {
                // Open ends get a mirrored phantom point, so the end tangent follows the last chord.
                const SplinePoint* prev = index(i - 1);
                const SplinePoint* next = index(i + 2);
                const dvec3 p0 = prev ? D(prev->position) : 2.0 * pa - pb;
                const dvec3 p3 = next ? D(next->position) : 2.0 * pb - pa;
                coeffs_.push_back(CatmullRom(p0, pa, pb, p3));
                const dvec3 n0 = prev ? D(prev->normal) : D(a.normal);
                const dvec3 n3 = next ? D(next->normal) : D(b.normal);
                normalCoeffs_.push_back(CatmullRom(n0, D(a.normal), D(b.normal), n3));
                break;
            }
            case SplineType::Bezier:
                // Uses the outgoing handle of the first point and the incoming handle of the
                // second, both as positions.
                coeffs_.push_back(Bezier(pa, D(a.tangent2), D(b.tangent), pb));
                normalCoeffs_.push_back(Line(D(a.normal), D(b.normal)));
                break;
            case SplineType::Linear:
                coeffs_.push_back(Line(pa, pb));
                normalCoeffs_.push_back(Line(D(a.normal), D(b.normal)));
                break;
        }
        // Added for each segment whatever its type: the coefficient arrays are indexed by the same
        // segment number and must stay equally long. Size varies linearly with t.
        sizeCoeffs_.push_back({a.size, static_cast<double>(b.size) - a.size});
    }

    // With its higher terms all zeros, a tangent c1 + t (2 c2 + 3 t c3) or a normal
    // n0 + t (n1 + t (n2 + t n3)) is the same bits at every t in [0, 1] (t times a zero is a zero
    // of the zero's sign, and no sum sees t), so are the axes made from them. A stationary
    // tangent looks along the curve at t instead: never fixed.
    const auto zero = [](const dvec3& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; };
    // Filled after the loop above because AxesAt() reads the finished position and normal
    // coefficients.
    axes_.assign(segments, SegmentAxes{});
    for (std::size_t s = 0; s < segments; ++s) {
        const Poly& c = coeffs_[s];
        const Poly& n = normalCoeffs_[s];
        if (!zero(c[2]) || !zero(c[3]) || !zero(n[1]) || !zero(n[2]) || !zero(n[3])) continue;
        if (!(glm::length(c[1]) > 1e-12)) continue;
        SegmentAxes& axes = axes_[s];
        AxesAt(s, 0.0, axes.forward, axes.up);
        axes.fixed = true;
    }
}

double SplineCurve::ArcLength(std::size_t segment, double t0, double t1) const {
    const double half = 0.5 * (t1 - t0);
    const double mid = 0.5 * (t1 + t0);
    double sum = 0.0;
    for (std::size_t k = 0; k < kGaussX.size(); ++k) {
        sum += kGaussW[k] * glm::length(EvalDerivative(coeffs_[segment], mid + half * kGaussX[k]));
    }
    return sum * half;
}

void SplineCurve::Rebuild() {
    BuildSegments();
    entries_.clear();
    length_ = 0.0;
    // Kept as a copy because DistanceAtParam() computes table indices from it: a later
    // SetPrecision() must not change the count under a table already built.
    subdivisions_ = SubdivisionsPerSegment();
    if (coeffs_.empty()) {
        if (single_) {
            Entry e;
            e.position = points_[0].position;
            entries_.push_back(e);
        }
        return;
    }
    entries_.reserve(coeffs_.size() * static_cast<std::size_t>(subdivisions_) + 1);
    auto invSpeed = [this](std::size_t seg, double t) {
        const double speed = glm::length(EvalDerivative(coeffs_[seg], t));
        // Zero marks a stationary point, whose inverse speed would be infinite; the table then
        // treats the sub-interval as straight.
        return speed > 1e-12 ? 1.0 / speed : 0.0;
    };
    double s = 0.0;
    const double step = 1.0 / subdivisions_;
    for (std::size_t seg = 0; seg < coeffs_.size(); ++seg) {
        for (int k = 0; k < subdivisions_; ++k) {
            const double t0 = k * step;
            // The last end is set to exactly 1, since a multiple of step may miss it by rounding.
            const double t1 = (k + 1 == subdivisions_) ? 1.0 : (k + 1) * step;
            Entry e;
            e.u = static_cast<double>(seg) + t0;
            // The distance at the start of the sub-interval; its own length is added after the
            // entry is stored.
            e.s = s;
            e.position = F(Eval(coeffs_[seg], t0));
            e.m0 = invSpeed(seg, t0);  // scaled by the length below
            e.m1 = invSpeed(seg, t1);
            entries_.push_back(e);
            s += ArcLength(seg, t0, t1);
        }
    }
    // Closes the last sub-interval. It starts none itself, so the loop below stops before it.
    Entry last;
    last.u = static_cast<double>(coeffs_.size());
    last.s = s;
    last.position = F(Eval(coeffs_.back(), 1.0));
    entries_.push_back(last);
    length_ = s;
    for (std::size_t k = 0; k + 1 < entries_.size(); ++k) {
        Entry& a = entries_[k];
        const Entry& b = entries_[k + 1];
        a.h = b.s - a.s;
        a.du = b.u - a.u;
        // Turns the slope du/ds into a slope over x in [0, 1], the form the Hermite formula in
        // ParamAtDistance() needs.
        a.m0 *= a.h;
        a.m1 *= a.h;
        const double alpha = a.m0 / a.du;
        const double beta = a.m1 / a.du;
        // A cubic is sure to be monotone when the squares of the two relative slopes sum to at
        // most 9. On a line of length 10 in 20 parts, h is 0.5, du is 0.05 and m0 is 0.1 * 0.5, so
        // both ratios are 1 and the cubic is used.
        a.straight = a.m0 <= 0.0 || a.m1 <= 0.0 || alpha * alpha + beta * beta > 9.0;
    }
}

void SplineCurve::Locate(double u, std::size_t& segment, double& t) const {
    const double maxU = static_cast<double>(coeffs_.size());
    u = u > 0.0 ? std::min(u, maxU) : 0.0;  // NaN reads the start; casting it below would be undefined
    std::size_t seg = static_cast<std::size_t>(u);
    // The very end casts to one past the last segment: on three segments, u = 3 becomes segment 2
    // with t = 1.
    if (seg >= coeffs_.size()) seg = coeffs_.size() - 1;
    segment = seg;
    t = u - static_cast<double>(seg);
}

[[gnu::always_inline]] inline glm::dvec3 SplineCurve::PositionAt(std::size_t segment, double t) const {
    return Eval(coeffs_[segment], t);
}

[[gnu::always_inline]] inline glm::dvec3 SplineCurve::DerivativeAt(std::size_t segment, double t) const {
    return EvalDerivative(coeffs_[segment], t);
}

namespace {
// Table entry k starts the sub-interval that holds s. The distances never fall, so such an entry
// is the one the search finds.
template <class Entries>
[[gnu::always_inline]] inline bool Holds(const Entries& entries, std::size_t k, double s) {
    // Half-open, so a distance on a boundary belongs to the later sub-interval and one of zero
    // length never matches. The table must not be empty, or size() - 1 would wrap;
    // ParamAtDistance() checks that first.
    return k < entries.size() - 1 && entries[k].s <= s && s < entries[k + 1].s;
}
}  // namespace

// Tries the cursor's sub-interval, then the next, and falls back to a binary search. A cursor left
// from an earlier table is tested against the current one, so it costs a search but gives no wrong
// entry.
std::size_t SplineCurve::EntryAt(double s, Cursor& cursor) const {
    if (Holds(entries_, cursor.entry, s)) return cursor.entry;
    if (Holds(entries_, cursor.entry + 1, s)) return ++cursor.entry;
    // First entry whose distance exceeds s; the sub-interval starts one before it.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), s,
                               [](double value, const Entry& e) { return value < e.s; });
    std::size_t k = static_cast<std::size_t>(it - entries_.begin());
    // With distances 0, 2, 4, 6 and s = 4.5 the search finds the entry at 6, index 3, and the
    // sub-interval starts at index 2.
    k = k == 0 ? 0 : k - 1;
    if (k >= entries_.size() - 1) k = entries_.size() - 2;
    return cursor.entry = k;
}

// Inlined into the samples, as are the sample's own steps: a follower asks for one every step.
[[gnu::always_inline]] inline double SplineCurve::ParamAtDistance(double s, Cursor& cursor) const {
    if (entries_.size() < 2) return 0.0;
    if (length_ <= 0.0) return 0.0;
    if (s <= 0.0) return 0.0;
    if (s >= length_) return entries_.back().u;
    // A follower's step mostly stays in its last sub-interval: that test is inline.
    const std::size_t k = Holds(entries_, cursor.entry, s) ? cursor.entry : EntryAt(s, cursor);
    const Entry& a = entries_[k];
    const Entry& b = entries_[k + 1];
    // A sub-interval without length would divide by zero below; its start is the answer.
    if (a.h <= 0.0) return a.u;
    const double x = std::clamp((s - a.s) / a.h, 0.0, 1.0);
    // Cubic Hermite of the inverse map u(s), with the table's end slopes; a straight line where
    // the slopes would make it non-monotone (a near-stationary point of the curve).
    double u;
    if (a.straight) {
        u = a.u + a.du * x;
    } else {
        const double x2 = x * x;
        const double x3 = x2 * x;
        u = (2 * x3 - 3 * x2 + 1) * a.u + (x3 - 2 * x2 + x) * a.m0 + (-2 * x3 + 3 * x2) * b.u + (x3 - x2) * a.m1;
    }
    // Keeps rounding in the cubic from leaving the sub-interval.
    return std::clamp(u, a.u, b.u);
}

double SplineCurve::DistanceAtParam(double u) const {
    if (entries_.size() < 2) return 0.0;
    std::size_t seg;
    double t;
    Locate(u, seg, t);
    // The table is uniform in t, so the entry is computed, not searched. With 20 subdivisions, u =
    // 2.26 gives k = 5 and index 45, and just the stretch from t = 0.25 to 0.26 is integrated.
    int k = static_cast<int>(t * subdivisions_);
    if (k >= subdivisions_) k = subdivisions_ - 1;
    const std::size_t index = seg * static_cast<std::size_t>(subdivisions_) + static_cast<std::size_t>(k);
    const double t0 = static_cast<double>(k) / subdivisions_;
    return entries_[index].s + ArcLength(seg, t0, t);
}

double SplineCurve::CalculateLength(double fromPercent, double toPercent) const {
    fromPercent = std::clamp(fromPercent, 0.0, 1.0);
    toPercent = std::clamp(toPercent, 0.0, 1.0);
    // Percent is proportional to distance, so no integration is needed. The order of the ends does
    // not matter, and a closed curve is not measured across its seam.
    return std::fabs(toPercent - fromPercent) * length_;
}

double SplineCurve::PercentAtDistance(double distance) const {
    if (length_ <= 0.0) return 0.0;
    if (distance <= 0.0) return 0.0;
    if (distance >= length_) return 1.0;
    return distance / length_;
}

double SplineCurve::DistanceAtPercent(double percent) const {
    percent = std::clamp(percent, 0.0, 1.0);
    return percent >= 1.0 ? length_ : percent * length_;
}

double SplineCurve::Travel(double fromPercent, double distance, Direction direction) const {
    fromPercent = std::clamp(fromPercent, 0.0, 1.0);
    if (length_ <= 0.0) return fromPercent;
    const double target = DistanceAtPercent(fromPercent) + Sign(direction) * distance;
    // The clamping here stops travel at the ends, on closed curves too. On a length of 20, going
    // 10 forward from 0.25 reaches distance 15, percent 0.75; going 30 gives 1.
    return PercentAtDistance(target);
}

[[gnu::always_inline]] inline void SplineCurve::AxesAt(std::size_t seg, double t, Vector3& forwardOut,
                                                       Vector3& upOut) const {
    const dvec3 tangent = DerivativeAt(seg, t);
    const double speed = glm::length(tangent);
    dvec3 forward;
    // This happens, for example, when a Bezier handle lies on its own point.
    if (speed <= 1e-12) {
        // A stationary point: look a little along the curve, then along the chord.
        forward = PositionAt(seg, std::min(1.0, t + 1e-4)) - PositionAt(seg, std::max(0.0, t - 1e-4));
        forward = NormalizeOr(forward, NormalizeOr(PositionAt(seg, 1.0) - PositionAt(seg, 0.0), dvec3(0, 0, 1)));
    } else {
        forward = tangent * (1.0 / speed);  // glm::normalize, reusing the length
    }
    forwardOut = F(forward);
    upOut = F(Orthogonalise(Eval(normalCoeffs_[seg], t), forward));
}

[[gnu::always_inline]] inline SplineSample SplineCurve::SampleAtParam(double u, double percent) const {
    SplineSample out;
    out.percent = percent;
    if (coeffs_.empty()) {
        // One point still yields its position, size and an up vector made orthogonal to +z; with
        // no points the sample keeps its defaults.
        if (single_) {
            out.position = points_[0].position;
            out.up = F(Orthogonalise(D(points_[0].normal), dvec3(0, 0, 1)));
            out.size = points_[0].size;
        }
        return out;
    }
    std::size_t seg;
    double t;
    Locate(u, seg, t);
    out.position = F(PositionAt(seg, t));
    // Straight segments with a constant normal had their axes computed at the rebuild, which saves
    // the normalisations here.
    if (const SegmentAxes& axes = axes_[seg]; axes.fixed) {
        out.forward = axes.forward;
        out.up = axes.up;
    } else {
        AxesAt(seg, t, out.forward, out.up);
    }
    out.size = static_cast<float>(sizeCoeffs_[seg][0] + sizeCoeffs_[seg][1] * t);
    return out;
}

SplineSample SplineCurve::Evaluate(double percent) const {
    // A fresh cursor suffices for a single query: it affects the cost of the table lookup, not the
    // result.
    Cursor cursor;
    return Evaluate(percent, cursor);
}

SplineSample SplineCurve::Evaluate(double percent, Cursor& cursor) const {
    percent = std::clamp(percent, 0.0, 1.0);
    // When all points coincide there is no distance to go by, so percent is spread evenly over the
    // segments; size and up can still change along them.
    if (length_ <= 0.0) return SampleAtParam(percent * static_cast<double>(coeffs_.size()), percent);
    return SampleAtParam(ParamAtDistance(DistanceAtPercent(percent), cursor), percent);
}

Vector3 SplineCurve::EvaluatePosition(double percent) const {
    if (coeffs_.empty()) return single_ ? points_[0].position : Vector3(0.0f);
    percent = std::clamp(percent, 0.0, 1.0);
    Cursor cursor;
    // Takes the same route as Evaluate() but skips the axes and the size.
    const double u = length_ <= 0.0 ? percent * static_cast<double>(coeffs_.size())
                                     : ParamAtDistance(DistanceAtPercent(percent), cursor);
    std::size_t seg;
    double t;
    Locate(u, seg, t);
    return F(PositionAt(seg, t));
}

SplineSample SplineCurve::Project(const Vector3& point) const {
    if (coeffs_.empty() || entries_.size() < 2) {
        SplineSample s = SampleAtParam(0.0, 0.0);
        return s;
    }
    const dvec3 p = D(point);
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    // The coarse pass picks the nearest table point. The refinement looks just beside it, so a
    // closer stretch that no table entry reveals can be missed at low precision.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const double d = glm::length(D(entries_[i].position) - p);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // Refine on the sub-intervals on both sides of the nearest table entry by golden-section search;
    // each lies inside one segment, where the distance is smooth.
    double bestU = entries_[nearest].u;
    double bestDist = best;
    // Side -1 is the sub-interval ending at the nearest entry and side 0 the one starting there;
    // at either end of the table one of them does not exist.
    for (int side = -1; side <= 0; ++side) {
        const long lo = static_cast<long>(nearest) + side;
        if (lo < 0 || lo + 1 >= static_cast<long>(entries_.size())) continue;
        const double a0 = entries_[static_cast<std::size_t>(lo)].u;
        const double b0 = entries_[static_cast<std::size_t>(lo) + 1].u;
        std::size_t seg;
        double ta;
        Locate(a0, seg, ta);
        // Measured from the segment of a0, so an interval from u = 1.95 to 2 runs from t = 0.95 to
        // 1 instead of jumping to t = 0 of the next segment.
        const double tb = b0 - static_cast<double>(seg);
        auto dist = [&](double t) { return glm::length(PositionAt(seg, t) - p); };
        constexpr double kInvPhi = 0.6180339887498949;
        double a = ta, b = tb;
        double c = b - (b - a) * kInvPhi;
        double d = a + (b - a) * kInvPhi;
        double fc = dist(c), fd = dist(d);
        // Each round keeps about 0.618 of the bracket and reuses one of the two probes, so it
        // costs one new distance. After 48 rounds about 1e-10 of the width is left.
        for (int iter = 0; iter < 48; ++iter) {
            if (fc < fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - (b - a) * kInvPhi;
                fc = dist(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + (b - a) * kInvPhi;
                fd = dist(d);
            }
        }
        const double t = 0.5 * (a + b);
        // The ends are tried as well, because the search only approaches them and assumes a single
        // minimum. A candidate must be strictly closer, so the result is never farther than the
        // table point.
        for (double candidate : {ta, tb, t}) {
            const double dc = dist(candidate);
            if (dc < bestDist) {
                bestDist = dc;
                bestU = static_cast<double>(seg) + candidate;
            }
        }
    }
    const double s = DistanceAtParam(bestU);
    const double percent = length_ > 0.0 ? std::clamp(s / length_, 0.0, 1.0) : 0.0;
    // Samples at bestU directly; going back through the percent would add the error of the inverse
    // map.
    return SampleAtParam(bestU, percent);
}

}  // namespace engine::spline
