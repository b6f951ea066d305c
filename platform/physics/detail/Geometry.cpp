#include "platform/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics::detail {

using glm::dvec3;

bool Geometry::RaySphere(const dvec3& origin, const dvec3& dir, const dvec3& center, double radius,
                         double maxDistance, RayHit& hit) {
    const dvec3 m = origin - center;
    const double c = glm::dot(m, m) - radius * radius;
    if (c < 0.0) return false;  // starts inside
    const double b = glm::dot(m, dir);
    if (b > 0.0) return false;  // outside and pointing away
    const double disc = b * b - c;
    if (disc < 0.0) return false;
    const double t = std::max(0.0, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    hit.distance = t;
    const dvec3 n = origin + dir * t - center;
    const double len = glm::length(n);
    hit.normal = len > 0.0 ? n / len : -dir;
    return true;
}

bool Geometry::RayBox(const dvec3& origin, const dvec3& dir, const dvec3& center, const glm::dquat& rotation,
                      const dvec3& halfExtents, double maxDistance, RayHit& hit) {
    const glm::dquat inv = glm::inverse(rotation);
    const dvec3 o = inv * (origin - center);
    const dvec3 d = inv * dir;
    if (std::fabs(o.x) < halfExtents.x && std::fabs(o.y) < halfExtents.y && std::fabs(o.z) < halfExtents.z)
        return false;  // starts inside
    double tmin = -std::numeric_limits<double>::infinity();
    double tmax = std::numeric_limits<double>::infinity();
    int axis = -1;
    double sign = 0.0;
    for (int i = 0; i < 3; ++i) {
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
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
    }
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
    if (len2 <= 0.0) return a;
    const double t = std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

dvec3 Geometry::ClosestOnBox(const dvec3& p, const dvec3& center, const glm::dquat& rotation, const dvec3& halfExtents) {
    const dvec3 local = glm::inverse(rotation) * (p - center);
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
        const double qa = abLen2 - abd * abd;
        const double qb = abLen2 * glm::dot(ao, dir) - abao * abd;
        const double qc = abLen2 * glm::dot(ao, ao) - abao * abao - radius * radius * abLen2;
        if (qa > 1e-15) {
            const double disc = qb * qb - qa * qc;
            if (disc >= 0.0) {
                const double t = (-qb - std::sqrt(disc)) / qa;
                if (t >= 0.0) {
                    const double s = abao + t * abd;  // projection times |ab|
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
    for (const dvec3& c : {a, b}) {
        RayHit h;
        if (RaySphere(origin, dir, c, radius, maxDistance, h) && h.distance < best) {
            best = h.distance;
            bestNormal = h.normal;
        }
    }
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    return true;
}

}  // namespace engine::physics::detail
