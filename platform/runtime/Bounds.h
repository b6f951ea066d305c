/*
 * Stores only centre and half-size; corners and full size are derived on each call, so they cannot
 * fall out of step.
 */
#pragma once

#include "platform/runtime/Math.h"

namespace engine {

// Axis-aligned box kept as centre and half-size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    // A point at the origin, not an empty box: encapsulating (5, 5, 5) gives a box reaching from
    // the origin to there.
    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    float top() const { return center.y + extents.y; }
    // Expects min <= max on each axis; a swapped pair gives negative extents, and Contains then
    // fails.
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Points on the faces count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // The amount is added to the full size: 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return Vec::Equals(a.center, b.center) && Vec::Equals(a.extents, b.extents);
    }
};

}  // namespace engine
