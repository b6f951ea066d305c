/*
 * Double-precision ray tests against spheres, boxes and capsules, and nearest-point and distance
 * tests for segments, triangles and boxes. The ray tests report no hit for a ray that starts
 * inside the shape, and write `hit` only when they return true. The sphere and capsule tests need
 * a unit direction, since their quadratics leave its length out. Larger tests build on smaller
 * ones: the capsule joins a cylinder to two RaySphere calls, and the segment-triangle distance
 * combines a crossing test with point and edge distances. Distances between shapes are returned
 * squared, and no state is kept.
 */
#include "platform/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics::detail {

using glm::dvec3;

bool Geometry::RaySphere(const dvec3& origin, const dvec3& dir, const dvec3& center, double radius,
                         double maxDistance, RayHit& hit) {
    const dvec3 m = origin - center;
    // The hit solves t^2 + 2bt + c = 0. From 5 units before the centre with radius 2, c = 21, b =
    // -5 and disc = 4, so t = 5 - 2 = 3.
    const double c = glm::dot(m, m) - radius * radius;
    if (c < 0.0) return false;  // starts inside
    const double b = glm::dot(m, dir);
    if (b > 0.0) return false;  // outside and pointing away
    const double disc = b * b - c;
    if (disc < 0.0) return false;
    // The smaller root is the entry point. An origin on the surface can round to just below zero,
    // hence the max.
    const double t = std::max(0.0, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    hit.distance = t;
    const dvec3 n = origin + dir * t - center;
    const double len = glm::length(n);
    // A zero-radius sphere hit at its centre has no outward direction, so the normal faces back
    // along the ray.
    hit.normal = len > 0.0 ? n / len : -dir;
    return true;
}

bool Geometry::RayBox(const dvec3& origin, const dvec3& dir, const dvec3& center, const glm::dquat& rotation,
                      const dvec3& halfExtents, double maxDistance, RayHit& hit) {
    // In the box's own frame the faces are axis-aligned. Rotation keeps lengths, so t is the same
    // in both frames.
    const glm::dquat inv = glm::inverse(rotation);
    const dvec3 o = inv * (origin - center);
    const dvec3 d = inv * dir;
    // Strict on all axes: an origin on a face does not count as inside and can hit at distance 0.
    if (std::fabs(o.x) < halfExtents.x && std::fabs(o.y) < halfExtents.y && std::fabs(o.z) < halfExtents.z)
        return false;  // starts inside
    double tmin = -std::numeric_limits<double>::infinity();
    double tmax = std::numeric_limits<double>::infinity();
    int axis = -1;
    double sign = 0.0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up. The ray either misses the box or
        // is not limited by this axis.
        if (std::fabs(d[i]) < 1e-15) {
            if (o[i] < -halfExtents[i] || o[i] > halfExtents[i]) return false;
            continue;
        }
        double t1 = (-halfExtents[i] - o[i]) / d[i];
        double t2 = (halfExtents[i] - o[i]) / d[i];
        double s = -1.0;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0;
        }
        // The ray is in the box once it has entered all the slabs, so the latest entry and the
        // earliest exit count. From (-5, 0, 0) along +x with half extents 1, x gives 4 and 6: a
        // hit at 4 with normal (-1, 0, 0).
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
    }
    // The axis stays -1 if the direction is zero on all axes. An entry after the exit means the
    // ray passes beside the box; a negative one lies behind the origin.
    if (axis < 0 || tmin > tmax || tmin < 0.0 || tmin > maxDistance) return false;
    hit.distance = tmin;
    dvec3 n(0.0);
    n[axis] = sign;
    hit.normal = rotation * n;
    return true;
}

dvec3 Geometry::ClosestOnSegment(const dvec3& p, const dvec3& a, const dvec3& b) {
    const dvec3 ab = b - a;
    const double len2 = glm::dot(ab, ab);
    // A segment of no length is the point a; this also avoids dividing by zero.
    if (len2 <= 0.0) return a;
    const double t = std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

namespace {

double LengthSq(const dvec3& v) { return glm::dot(v, v); }

// Squared distance between the segments p1-q1 and p2-q2.
double SegmentSegmentDistanceSq(const dvec3& p1, const dvec3& q1, const dvec3& p2, const dvec3& q2) {
    const dvec3 d1 = q1 - p1;
    const dvec3 d2 = q2 - p2;
    const dvec3 r = p1 - p2;
    const double a = glm::dot(d1, d1);
    const double e = glm::dot(d2, d2);
    const double f = glm::dot(d2, r);
    double s = 0.0;
    double t = 0.0;
    if (a <= 0.0 && e <= 0.0) return LengthSq(r);
    if (a <= 0.0) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = glm::dot(d1, r);
        if (e <= 0.0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = glm::dot(d1, d2);
            const double denom = a * e - b * b;
            // Parallel segments have no single nearest pair, so s starts at 0 and t follows from
            // it.
            s = denom > 0.0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so s must be solved again for that
            // end. For (0,0,0)-(4,0,0) and (3,1,0)-(3,2,0), t = -1 becomes 0, s = 12/16 = 0.75,
            // and the squared distance is 1.
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    return LengthSq((p1 + d1 * s) - (p2 + d2 * t));
}

// Whether the segment p-q passes through the triangle (not counting one lying in its plane).
bool SegmentCrossesTriangle(const dvec3& p, const dvec3& q, const dvec3& a, const dvec3& b, const dvec3& c) {
    const dvec3 d = q - p;
    const dvec3 e1 = b - a;
    const dvec3 e2 = c - a;
    const dvec3 h = glm::cross(d, e2);
    const double det = glm::dot(e1, h);
    // Near zero when the segment is parallel to the plane or the triangle has no area.
    if (std::fabs(det) < 1e-18) return false;
    const double inv = 1.0 / det;
    const dvec3 s = p - a;
    const double u = glm::dot(s, h) * inv;
    // u and v are the weights of b and c at the crossing point; it lies in the triangle when
    // neither is negative and their sum is at most 1.
    if (u < 0.0 || u > 1.0) return false;
    const dvec3 k = glm::cross(s, e1);
    const double v = glm::dot(d, k) * inv;
    if (v < 0.0 || u + v > 1.0) return false;
    const double t = glm::dot(e2, k) * inv;
    // The direction is not normalised, so 0 to 1 spans exactly p to q.
    return t >= 0.0 && t <= 1.0;
}

}  // namespace

double Geometry::PointTriangleDistanceSq(const dvec3& p, const dvec3& a, const dvec3& b, const dvec3& c) {
    // By the region of the triangle's plane the point projects into.
    const dvec3 ab = b - a;
    const dvec3 ac = c - a;
    const dvec3 ap = p - a;
    const double d1 = glm::dot(ab, ap);
    const double d2 = glm::dot(ac, ap);
    // The corners are tested before the edges next to them, and the face comes last; each later
    // step relies on the earlier regions being ruled out.
    if (d1 <= 0.0 && d2 <= 0.0) return LengthSq(ap);
    const dvec3 bp = p - b;
    const double d3 = glm::dot(ab, bp);
    const double d4 = glm::dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3) return LengthSq(bp);
    // vc is the unscaled weight of c, not positive when the point projects onto or beyond edge ab.
    // With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0), vc = -128 and the fraction
    // along ab is 4/16, giving (1,0,0) and a squared distance of 4.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return LengthSq(p - (a + ab * (d1 / (d1 - d3))));
    const dvec3 cp = p - c;
    const double d5 = glm::dot(ab, cp);
    const double d6 = glm::dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6) return LengthSq(cp);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return LengthSq(p - (a + ac * (d2 / (d2 - d6))));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return LengthSq(p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))));
    const double sum = va + vb + vc;
    if (!(sum > 0.0)) {  // no area: the nearest of its edges
        return std::min({LengthSq(p - ClosestOnSegment(p, a, b)), LengthSq(p - ClosestOnSegment(p, b, c)),
                         LengthSq(p - ClosestOnSegment(p, c, a))});
    }
    return LengthSq(p - (a + ab * (vb / sum) + ac * (vc / sum)));
}

double Geometry::SegmentTriangleDistanceSq(const dvec3& p, const dvec3& q, const dvec3& a, const dvec3& b,
                                           const dvec3& c) {
    // Must come first: a segment piercing the middle of a large triangle has its ends and all
    // edges at a distance, yet the answer is 0.
    if (SegmentCrossesTriangle(p, q, a, b, c)) return 0.0;
    // Otherwise the nearest points are an end of the segment and the triangle, or the segment and
    // an edge.
    // A point (a sphere's core) has one end to measure.
    const double ends = p == q ? PointTriangleDistanceSq(p, a, b, c)
                               : std::min(PointTriangleDistanceSq(p, a, b, c), PointTriangleDistanceSq(q, a, b, c));
    return std::min({ends, SegmentSegmentDistanceSq(p, q, a, b), SegmentSegmentDistanceSq(p, q, b, c),
                     SegmentSegmentDistanceSq(p, q, c, a)});
}

dvec3 Geometry::ClosestOnBox(const dvec3& p, const dvec3& center, const glm::dquat& rotation, const dvec3& halfExtents) {
    const dvec3 local = glm::inverse(rotation) * (p - center);
    // A point inside the box is not changed by the clamp, so it is its own closest point.
    const dvec3 clamped = glm::clamp(local, -halfExtents, halfExtents);
    return center + rotation * clamped;
}

bool Geometry::RayCapsule(const dvec3& origin, const dvec3& dir, const dvec3& a, const dvec3& b, double radius,
                          double maxDistance, RayHit& hit) {
    const dvec3 closest = ClosestOnSegment(origin, a, b);
    if (glm::dot(origin - closest, origin - closest) < radius * radius) return false;  // starts inside
    double best = std::numeric_limits<double>::infinity();
    dvec3 bestNormal(0.0);
    // Cylinder side.
    const dvec3 ab = b - a;
    const double abLen2 = glm::dot(ab, ab);
    if (abLen2 > 0.0) {
        const dvec3 ao = origin - a;
        const double abd = glm::dot(ab, dir);
        const double abao = glm::dot(ab, ao);
        // The side's quadratic, scaled by |ab|^2 so that the axis needs no normalising. qa falls
        // to zero for a ray parallel to the axis, which can then only meet the end spheres.
        const double qa = abLen2 - abd * abd;
        const double qb = abLen2 * glm::dot(ao, dir) - abao * abd;
        const double qc = abLen2 * glm::dot(ao, ao) - abao * abao - radius * radius * abLen2;
        if (qa > 1e-15) {
            const double disc = qb * qb - qa * qc;
            if (disc >= 0.0) {
                const double t = (-qb - std::sqrt(disc)) / qa;
                if (t >= 0.0) {
                    const double s = abao + t * abd;  // projection times |ab|
                    // Between the ends, the side is hit; beyond them the infinite cylinder does
                    // not count. For a = (0,0,0), b = (0,2,0), radius 1 and a ray from (-3,1,0)
                    // along +x, t = (12 - 4) / 4 = 2 and s = 2 of 4, halfway up.
                    if (s >= 0.0 && s <= abLen2) {
                        const dvec3 p = origin + dir * t;
                        const dvec3 axisPoint = a + ab * (s / abLen2);
                        best = t;
                        bestNormal = glm::normalize(p - axisPoint);
                    }
                }
            }
        }
    }
    // These calls also handle a capsule whose ends coincide, which has no side.
    for (const dvec3& c : {a, b}) {
        RayHit h;
        if (RaySphere(origin, dir, c, radius, maxDistance, h) && h.distance < best) {
            best = h.distance;
            bestNormal = h.normal;
        }
    }
    // The side hit has not been held against maxDistance until here.
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    return true;
}

}  // namespace engine::physics::detail
