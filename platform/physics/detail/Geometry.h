#pragma once

#include <algorithm>

#include "platform/runtime/Math.h"

namespace engine::physics::detail {

// Exact ray and overlap tests for the primitive shapes, in double precision. Rays are given by an
// origin and a unit direction; a hit reports the distance along the ray and the outward normal.
// A ray whose origin is inside the shape reports no hit.
struct Geometry {
    struct RayHit {
        double distance = 0.0;
        glm::dvec3 normal{0.0};
    };

    static bool RaySphere(const glm::dvec3& origin, const glm::dvec3& dir, const glm::dvec3& center, double radius,
                          double maxDistance, RayHit& hit);
    // `rotation` maps box-local axes to world.
    static bool RayBox(const glm::dvec3& origin, const glm::dvec3& dir, const glm::dvec3& center,
                       const glm::dquat& rotation, const glm::dvec3& halfExtents, double maxDistance, RayHit& hit);
    // Capsule around the segment a-b.
    static bool RayCapsule(const glm::dvec3& origin, const glm::dvec3& dir, const glm::dvec3& a, const glm::dvec3& b,
                           double radius, double maxDistance, RayHit& hit);

    static glm::dvec3 ClosestOnSegment(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b);
    // Squared distance from a point, or a segment p-q, to the triangle a-b-c.
    static double PointTriangleDistanceSq(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b,
                                          const glm::dvec3& c);
    static double SegmentTriangleDistanceSq(const glm::dvec3& p, const glm::dvec3& q, const glm::dvec3& a,
                                            const glm::dvec3& b, const glm::dvec3& c);
    // Whether the point comes within the square root of `reach2` of the triangle, where its height over
    // the plane and its side of each edge settle that clear of PointTriangleDistanceSq's rounding:
    // 1 when that measure is within `reach2` (1 - 1e-5), 0 when it is beyond `reach2` (1 + 1e-5), -1
    // when the point lies too near the reach, or the triangle is too thin or too large, to tell
    // without it. Inline: a caller with the triangle's edges and normal at hand shares them.
    static int PointTriangleSettled(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b,
                                    const glm::dvec3& c, double reach2);
    // The terms of PointTriangleSettled that depend on the triangle alone, for a caller that tests
    // the same triangle again and again (a trigger's last touching triangle).
    struct SettledTerms {
        glm::dvec3 a{0.0}, b{0.0}, c{0.0};
        glm::dvec3 ab{0.0}, ac{0.0}, n{0.0};
        double area2 = 0.0, ab2 = 0.0, ac2 = 0.0, span2 = 0.0;
        double extent = 0.0;  // the corner a's square length plus 1e6 spans

        SettledTerms() = default;
        SettledTerms(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c);
    };
    static int PointTriangleSettled(const glm::dvec3& p, const SettledTerms& t, double reach2);
    static glm::dvec3 ClosestOnBox(const glm::dvec3& p, const glm::dvec3& center, const glm::dquat& rotation,
                                   const glm::dvec3& halfExtents);
};

[[gnu::always_inline]] inline Geometry::SettledTerms::SettledTerms(const glm::dvec3& a_, const glm::dvec3& b_,
                                                                    const glm::dvec3& c_)
    : a(a_), b(b_), c(c_), ab(b_ - a_), ac(c_ - a_), n(glm::cross(ab, ac)) {
    area2 = glm::dot(n, n);
    ab2 = glm::dot(ab, ab);
    ac2 = glm::dot(ac, ac);
    span2 = ab2 + ac2;  // at least half the longest edge's square
    extent = glm::dot(a, a) + span2 * 1e6;
}

[[gnu::always_inline]] inline int Geometry::PointTriangleSettled(const glm::dvec3& p, const glm::dvec3& a,
                                                                  const glm::dvec3& b, const glm::dvec3& c,
                                                                  double reach2) {
    return PointTriangleSettled(p, SettledTerms(a, b, c), reach2);
}

[[gnu::always_inline]] inline int Geometry::PointTriangleSettled(const glm::dvec3& p, const SettledTerms& t,
                                                                  double reach2) {
    const glm::dvec3& ab = t.ab;
    const glm::dvec3& ac = t.ac;
    const glm::dvec3& n = t.n;
    const double area2 = t.area2;
    const double span2 = t.span2;
    const glm::dvec3 ap = p - t.a;
    const double ap2 = glm::dot(ap, ap);
    // The measure's rounding grows with the span of the triangle and the point over the triangle's
    // height (its weights are ratios of products of their dot products), and with the corners'
    // distance from the origin. With the height at least about 1e-3 of that span, the span within 1e4
    // reaches and the corners within 1e7, it stays orders of magnitude below the margins here.
    // Anything else (NaN too) is left to the measure.
    if (!(area2 > 0.0 && area2 * 1e5 >= span2 * (span2 + ap2) && t.extent <= reach2 * 1e14)) return -1;
    // Within reach of a corner is within reach of the triangle.
    const double within = reach2 * (1.0 - 1e-4);
    const double beyond = reach2 * (1.0 + 1e-4);
    const auto lengthSq = [](const glm::dvec3& v) { return glm::dot(v, v); };
    if (ap2 <= within || lengthSq(p - t.b) <= within || lengthSq(p - t.c) <= within) return 1;
    // The point's distance inside each edge's line, times the edge's length and twice the area.
    const double insideAB = glm::dot(glm::cross(ab, ap), n);
    const double insideCA = glm::dot(glm::cross(ap, ac), n);
    const double insideBC = area2 - insideAB - insideCA;
    if (insideAB >= 0.0 && insideCA >= 0.0 && insideBC >= 0.0) {  // over the inside: its height decides
        const double height = glm::dot(ap, n);                       // times twice the area
        if (height * height <= within * area2) return 1;
        return height * height > beyond * area2 ? 0 : -1;
    }
    // Beyond an edge's line by more than the reach is beyond the triangle.
    const auto outside = [&](double inside, double edge2) {
        return inside < 0.0 && inside * inside > beyond * area2 * edge2;
    };
    return outside(insideAB, t.ab2) || outside(insideCA, t.ac2) || outside(insideBC, lengthSq(t.c - t.b)) ? 0 : -1;
}

}  // namespace engine::physics::detail
