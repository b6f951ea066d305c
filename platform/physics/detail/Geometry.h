#pragma once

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
    static glm::dvec3 ClosestOnBox(const glm::dvec3& p, const glm::dvec3& center, const glm::dquat& rotation,
                                   const glm::dvec3& halfExtents);
};

}  // namespace engine::physics::detail
