/*
 * Tests and grows boxes through their corners; SetMinMax turns corners back into centre and
 * half-size.
 */
#include "platform/runtime/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners (0, 0, 0) and (4, 2, 2) give extents and centre (2, 1, 1).
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    // Boxes overlap only if their ranges meet on all three axes; touching faces count.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough for an axis-aligned box.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

}  // namespace engine
