/*
 * Tests SplineCurve by itself, without a world: points and settings go in, Rebuild fills a table
 * of samples, and queries by percent, distance or nearest point read that table. Percent means a
 * share of arc length, so known shapes such as a quarter circle or a square give exact expected
 * answers. Other tests cover frames, degenerate points, NaN, search cursors and sample density.
 * Some comparisons are exact on purpose, because ends and cursor results must not be merely close.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/spline/SplineCurve.h"

namespace engine::spline {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A quarter circle of radius R in the XZ plane, centred on the origin, starting at (0, 0, R).
std::vector<SplinePoint> QuarterCircle(double radius, double stepDegrees, bool handles) {
    std::vector<SplinePoint> points;
    // Rounds to whole segments, so a step should divide 90: 10 degrees gives 9 segments and, with
    // both ends, 10 points.
    const int n = static_cast<int>(std::lround(90.0 / stepDegrees));
    const double segment = (kPi / 2) / n;
    // The usual handle length for drawing a circular arc with a cubic Bezier. At radius 63.66 and
    // 10 degree segments it is about 3.71.
    const double handle = 4.0 / 3.0 * std::tan(segment / 4) * radius;
    for (int i = 0; i <= n; ++i) {
        const double a = segment * i;
        SplinePoint p(Vector3(static_cast<float>(radius * std::sin(a)), 0.0f, static_cast<float>(radius * std::cos(a))));
        // The handle lies along the tangent: (cos a, -sin a) is the derivative of the position
        // (sin a, cos a).
        if (handles) p.SetHandles(Vector3(static_cast<float>(std::cos(a)), 0, static_cast<float>(-std::sin(a))) *
                                  static_cast<float>(handle));
        points.push_back(p);
    }
    return points;
}

// Applies all settings before the one Rebuild, so the samples reflect every argument. The default
// precision of 0.95 gives 19 steps per Catmull-Rom segment.
SplineCurve Build(const std::vector<SplinePoint>& points, SplineType type, bool closed = false, double precision = 0.95) {
    SplineCurve c;
    c.SetPoints(points);
    c.SetType(type);
    c.SetClosed(closed);
    c.SetPrecision(precision);
    c.Rebuild();
    return c;
}

TEST(SplineCurveTest, ArcOfAHundredMetresMeasuresWithinAMillimetre) {
    // A quarter circle is radius x pi / 2 long, so this radius of about 63.66 makes the arc 100.
    const double radius = 100.0 / (kPi / 2);
    struct Case {
        const char* name;
        SplineType type;
        double step;
        bool handles;
    };
    const Case cases[] = {
        {"bezier, 10 degree segments", SplineType::Bezier, 10.0, true},
        {"catmull-rom, 2 degree points", SplineType::CatmullRom, 2.0, false},
    };
    for (const Case& c : cases) {
        const SplineCurve curve = Build(QuarterCircle(radius, c.step, c.handles), c.type);
        EXPECT_NEAR(curve.Length(), 100.0, 1e-3) << c.name;
        EXPECT_NEAR(curve.CalculateLength(0.25, 0.75), 50.0, 1e-3) << c.name;
        // Arc-length parametrisation: percent p sits at angle p x 90 degrees on the circle.
        for (double p : {0.0, 0.1, 0.37, 0.5, 0.9, 1.0}) {
            const Vector3 pos = curve.EvaluatePosition(p);
            const double a = p * kPi / 2;
            const Vector3 expected(static_cast<float>(radius * std::sin(a)), 0.0f,
                                   static_cast<float>(radius * std::cos(a)));
            EXPECT_LT(glm::length(pos - expected), 2e-3f) << c.name << " at " << p;
        }
    }
}

TEST(SplineCurveTest, TravelReachesTheEndsExactly) {
    const SplineCurve curve = Build({SplinePoint(Vector3(0, 0, 0)), SplinePoint(Vector3(0, 0, 6)),
                                     SplinePoint(Vector3(4, 0, 10))},
                                    SplineType::CatmullRom);
    const double length = curve.Length();
    // Moving a full length from 0.9 overshoots. The result must be 1.0 itself, since a near miss
    // would fail an equality test for the end.
    EXPECT_EQ(curve.Travel(0.9, length, Direction::Forward), 1.0);
    EXPECT_EQ(curve.Travel(0.1, length, Direction::Backward), 0.0);
    // Inside the curve, a quarter of the length is a quarter of the percent: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(curve.Travel(0.5, 0.25 * length, Direction::Forward), 0.75, 1e-12);
    EXPECT_NEAR(curve.Travel(0.5, 0.25 * length, Direction::Backward), 0.25, 1e-12);
    EXPECT_EQ(curve.PercentAtDistance(length), 1.0);
    EXPECT_EQ(curve.DistanceAtPercent(1.0), length);
    EXPECT_EQ(curve.EvaluatePosition(1.0), Vector3(4, 0, 10));
    EXPECT_EQ(curve.EvaluatePosition(0.0), Vector3(0, 0, 0));
    EXPECT_EQ(curve.Evaluate(1.7).percent, 1.0);  // clamped
}

TEST(SplineCurveTest, SamplesCarryAnOrthonormalFrameWithTheRoll) {
    // A straight line along +Z whose up rolls from +Y to +X.
    const SplineCurve curve = Build({SplinePoint(Vector3(0, 0, 0), Vector3(0, 1, 0), 1.0f),
                                     SplinePoint(Vector3(0, 0, 10), Vector3(1, 1, 0), 3.0f)},
                                    SplineType::Linear);
    const SplineSample start = curve.Evaluate(0.0);
    EXPECT_EQ(start.forward, Vector3(0, 0, 1));
    EXPECT_NEAR(glm::length(start.up - Vector3(0, 1, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(start.right() - Vector3(1, 0, 0)), 0.0f, 1e-6f);
    const SplineSample mid = curve.Evaluate(0.5);
    EXPECT_FLOAT_EQ(mid.size, 2.0f);
    EXPECT_NEAR(glm::dot(mid.up, mid.forward), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(mid.up), 1.0f, 1e-6f);
    // The rotation has to carry the world axes onto the sample's own, so that an object given it
    // faces along the curve with the same roll.
    const Quaternion r = mid.rotation();
    EXPECT_NEAR(glm::length(r * Vec::forward - mid.forward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(r * Vec::up - mid.up), 0.0f, 1e-5f);
    const SplineSample end = curve.Evaluate(1.0);
    EXPECT_NEAR(glm::length(end.up - glm::normalize(Vector3(1, 1, 0))), 0.0f, 1e-5f);
}

// Straight segments keep their axes along their whole length, each its own (a degenerate up
// falls back to world forward), and a rebuild through other points takes the new ones.
TEST(SplineCurveTest, StraightSegmentsCarryTheirOwnAxes) {
    // A leg starts where the previous one ended, the first at the origin; forward and up are the
    // axes expected along it.
    struct Leg {
        Vector3 to;
        Vector3 forward;
        Vector3 up;
    };
    const std::vector<Leg> outward = {{Vector3(0, 0, 10), Vec::forward, Vec::up},
                                      {Vector3(10, 0, 10), Vec::right, Vec::up},
                                      {Vector3(10, 10, 10), Vec::up, Vec::forward},
                                      {Vector3(10, 10, 0), Vec::back, Vec::up}};
    const std::vector<Leg> back = {{Vector3(0, 0, -10), Vec::back, Vec::up},
                                   {Vector3(0, -10, -10), Vec::down, Vec::forward},
                                   {Vector3(-10, -10, -10), Vec::left, Vec::up},
                                   {Vector3(-10, -10, 0), Vec::forward, Vec::up}};
    // One curve serves both lists, and matching legs point in different directions, so axes left
    // over from the first build would show in the second.
    SplineCurve curve;
    curve.SetType(SplineType::Linear);
    for (const std::vector<Leg>* legs : {&outward, &back}) {
        std::vector<SplinePoint> points = {SplinePoint(Vector3(0.0f))};
        for (const Leg& leg : *legs) points.emplace_back(leg.to);
        curve.SetPoints(points);
        curve.Rebuild();
        for (std::size_t k = 0; k < legs->size(); ++k) {
            for (int j = 0; j < 20; ++j) {
                // Four legs of equal length take a quarter of the percent each. The half step
                // keeps samples off the corners, where two legs meet: k = 1, j = 0 gives 1.025 / 4
                // = 0.25625.
                const double percent = (static_cast<double>(k) + (j + 0.5) / 20.0) / 4.0;
                const SplineSample sample = curve.Evaluate(percent);
                // Compared bit for bit, so even rounding noise from blending two equal axes would
                // fail.
                EXPECT_TRUE(Bits::Same(sample.forward, (*legs)[k].forward)) << k << " " << percent;
                EXPECT_TRUE(Bits::Same(sample.up, (*legs)[k].up)) << k << " " << percent;
            }
        }
    }
}

TEST(SplineCurveTest, ProjectFindsTheNearestPercent) {
    const SplineCurve line = Build({SplinePoint(Vector3(0, 0, 0)), SplinePoint(Vector3(0, 0, 100))}, SplineType::Linear);
    const SplineSample s = line.Project(Vector3(3, 2, 40));
    EXPECT_NEAR(s.percent, 0.4, 1e-6);
    EXPECT_NEAR(glm::length(s.position - Vector3(0, 0, 40)), 0.0f, 1e-4f);
    // Points beyond an end project onto that end, not onto the line extended past it.
    EXPECT_EQ(line.Project(Vector3(0, 0, -50)).percent, 0.0);
    EXPECT_EQ(line.Project(Vector3(0, 0, 150)).percent, 1.0);

    const double radius = 100.0 / (kPi / 2);
    const SplineCurve arc = Build(QuarterCircle(radius, 10.0, true), SplineType::Bezier);
    const double a = 0.3 * kPi / 2;
    // Pushed outwards to 1.5 radii and raised by 5. Neither shift runs along the arc, so the
    // nearest point stays at 27 degrees, which is percent 0.3.
    const Vector3 outside(static_cast<float>(1.5 * radius * std::sin(a)), 5.0f, static_cast<float>(1.5 * radius * std::cos(a)));
    EXPECT_NEAR(arc.Project(outside).percent, 0.3, 1e-4);
}

TEST(SplineCurveTest, TypesAndClosedLoops) {
    const std::vector<SplinePoint> square = {SplinePoint(Vector3(0, 0, 0)), SplinePoint(Vector3(10, 0, 0)),
                                             SplinePoint(Vector3(10, 0, 10)), SplinePoint(Vector3(0, 0, 10))};
    const SplineCurve open = Build(square, SplineType::Linear);
    EXPECT_NEAR(open.Length(), 30.0, 1e-9);
    const SplineCurve loop = Build(square, SplineType::Linear, true);
    // Closing adds the fourth side, from the last point back to the first: 30 becomes 40. Percent
    // 0.125 is then 5 along the first side.
    EXPECT_NEAR(loop.Length(), 40.0, 1e-9);
    EXPECT_EQ(loop.EvaluatePosition(1.0), loop.EvaluatePosition(0.0));
    EXPECT_NEAR(glm::length(loop.EvaluatePosition(0.125) - Vector3(5, 0, 0)), 0.0f, 1e-5f);
    // Catmull-Rom passes through every point.
    const SplineCurve smooth = Build(square, SplineType::CatmullRom, true);
    for (const SplinePoint& p : square) EXPECT_LT(glm::length(smooth.Project(p.position).position - p.position), 1e-3f);
    EXPECT_GT(smooth.Length(), 0.0);
}

TEST(SplineCurveTest, DegenerateInputsStayFinite) {
    SplineCurve empty;
    empty.Rebuild();
    EXPECT_EQ(empty.Length(), 0.0);
    EXPECT_EQ(empty.EvaluatePosition(0.5), Vector3(0.0f));
    const SplineCurve one = Build({SplinePoint(Vector3(1, 2, 3))}, SplineType::CatmullRom);
    EXPECT_EQ(one.Evaluate(0.7).position, Vector3(1, 2, 3));
    // A single point has no length to turn 5 metres into a percent, so Travel hands back the
    // percent it was given.
    EXPECT_EQ(one.Travel(0.3, 5.0), 0.3);
    // The first two points coincide, which leaves that stretch without a direction of its own;
    // forward must still be of unit length there.
    const SplineCurve repeated = Build({SplinePoint(Vector3(1, 0, 0)), SplinePoint(Vector3(1, 0, 0)),
                                        SplinePoint(Vector3(1, 0, 5))},
                                       SplineType::CatmullRom);
    for (double p : {0.0, 0.01, 0.5, 1.0}) {
        const SplineSample s = repeated.Evaluate(p);
        EXPECT_TRUE(std::isfinite(s.position.x) && std::isfinite(s.forward.z) && std::isfinite(s.up.y)) << p;
        EXPECT_NEAR(glm::length(s.forward), 1.0f, 1e-5f);
    }
}

TEST(SplineCurveTest, NotANumberReadsTheStart) {
    const SplineCurve c = Build(QuarterCircle(10.0, 30.0, false), SplineType::CatmullRom);
    // NaN fails every ordered comparison, so a range check written with < and > can let it through
    // to the table lookup.
    const double nan = std::nan("");
    EXPECT_EQ(c.EvaluatePosition(nan), c.EvaluatePosition(0.0));
    EXPECT_EQ(c.Evaluate(nan).position, c.Evaluate(0.0).position);
    EXPECT_EQ(c.Evaluate(nan).forward, c.Evaluate(0.0).forward);
}

// A cursor only speeds the table search: samples equal those of a search from nowhere, bit for
// bit, whatever the cursor held (small steps both ways, jumps, the ends, another curve's cursor).
TEST(SplineCurveTest, ACursorNeverChangesASample) {
    const SplineCurve c = Build(QuarterCircle(10.0, 15.0, false), SplineType::CatmullRom);
    const SplineCurve other = Build(QuarterCircle(3.0, 45.0, true), SplineType::Bezier);
    const auto same = [&](double p, SplineCurve::Cursor& cursor) {
        // The largest index is no valid entry, so this cursor gives no help and the sample comes
        // from a full search.
        SplineCurve::Cursor lost{~std::size_t{0}};
        const SplineSample hinted = c.Evaluate(p, cursor);
        const SplineSample searched = c.Evaluate(p, lost);
        EXPECT_EQ(hinted.position, searched.position) << p;
        EXPECT_EQ(hinted.forward, searched.forward) << p;
        EXPECT_EQ(hinted.up, searched.up) << p;
        EXPECT_EQ(hinted.size, searched.size) << p;
    };
    SplineCurve::Cursor cursor;
    for (int i = 0; i <= 400; ++i) same(i / 400.0, cursor);
    // At percent 1 the cursor rests on the start of the last interval. N samples bound N - 1
    // intervals, so that is N - 2: here 6 x 19 + 1 = 115 samples and entry 113.
    EXPECT_EQ(cursor.entry, c.SampleCount() - 2);
    // Steps of 7 go backwards by about two intervals at a time, so the wanted one is often not
    // next to the cursor.
    for (int i = 400; i >= 0; i -= 7) same(i / 400.0, cursor);
    for (double p : {0.9, 0.1, 1.0, 0.0, 0.5, 1e-12, 1.0 - 1e-12}) same(p, cursor);
    // Leaves the cursor at a place in another curve's table, which means nothing in this one.
    other.Evaluate(0.99, cursor);
    same(0.3, cursor);
    // A valid but distant entry, the last sample, which starts no interval, one past the end, and
    // a huge value that, unlike the largest, does not wrap to 0 when 1 is added.
    for (std::size_t entry : {std::size_t{1}, c.SampleCount() - 1, c.SampleCount(), ~std::size_t{0} - 1}) {
        SplineCurve::Cursor stale{entry};
        same(0.42, stale);
    }
}

TEST(SplineCurveTest, PrecisionSetsTheSampleDensity) {
    // Has to exist before the curves are built, to catch the warning about 1.5.
    LogCapture capture;
    const std::vector<SplinePoint> pts = {SplinePoint(Vector3(0, 0, 0)), SplinePoint(Vector3(0, 0, 5)),
                                          SplinePoint(Vector3(5, 0, 5))};
    // Three points make two segments, and the counts fit 20 x precision steps in each, plus the
    // closing sample: 39, 21 and 41.
    EXPECT_EQ(Build(pts, SplineType::CatmullRom, false, 0.95).SampleCount(), 2u * 19 + 1);
    EXPECT_EQ(Build(pts, SplineType::CatmullRom, false, 0.5).SampleCount(), 2u * 10 + 1);
    EXPECT_EQ(Build(pts, SplineType::CatmullRom, false, 1.0).SampleCount(), 2u * 20 + 1);
    // A precision above 1 is replaced by 1 and logged, so the curve is still built.
    const SplineCurve bad = Build(pts, SplineType::CatmullRom, false, 1.5);
    EXPECT_EQ(bad.Precision(), 1.0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Spline precision 1.5 is outside (0, 1]; using 1"));
}

}  // namespace
}  // namespace engine::spline
