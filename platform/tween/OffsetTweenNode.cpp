/*
 * Turns punch or shake settings into the list of offsets that OffsetTweenNode moves through. Both
 * builders take their length from the same swing count and finish on a zero offset, so the
 * animated value comes back to its start. Punches are computed directly, while shakes draw random
 * directions, each depending on the one before.
 */
#include "platform/tween/OffsetTweenNode.h"

#include "platform/runtime/Random.h"

namespace engine::tween::detail {

namespace {

// At least two swings; capped so an endless or huge duration cannot overflow or exhaust memory.
int SwingCount(int vibrato, float duration) {
    constexpr double kMaxSwings = 4096.0;
    const double swings = static_cast<double>(vibrato) * static_cast<double>(duration);
    // The negated test also catches NaN, which a plain `swings <= 2.0` would let through; an
    // infinite product passes and is capped below. Vibrato 10 over 0.5 s gives 5 swings.
    if (!(swings > 2.0)) return 2;
    return static_cast<int>(std::lround(std::min(swings, kMaxSwings)));
}

template <class V>
std::vector<V> Punch(const V& punch, int vibrato, float elasticity, float duration) {
    const int count = SwingCount(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<V> out;
    out.reserve(static_cast<std::size_t>(count + 1));
    for (int j = 0; j < count; ++j) {
        // With punch 10, elasticity 0.5 and 4 swings the list is 10, -3.75, 5, -1.25, then the
        // closing 0.
        const float size = static_cast<float>(count - j) / static_cast<float>(count);
        const float side = (j % 2 == 0) ? 1.0f : -elasticity;
        out.push_back(punch * (size * side));
    }
    out.push_back(V(0.0f));
    return out;
}

// A direction roughly opposite `d`, turned by up to `randomness` degrees.
Vector3 NextDirection(const Vector3& d, float randomness) {
    // The cross product is perpendicular to `d`, so turning about it moves the result away from
    // `-d` by exactly the drawn angle. It vanishes when the random vector is parallel to `d`,
    // hence the retries and then a fixed axis that is not close to `d`.
    Vector3 axis(0.0f);
    for (int attempt = 0; attempt < 4 && Vec::SqrMagnitude(axis) < 1e-6f; ++attempt)
        axis = Vec::Cross(d, Random::onUnitSphere());
    if (Vec::SqrMagnitude(axis) < 1e-6f) axis = Vec::Cross(d, std::fabs(d.y) < 0.9f ? Vec::up : Vec::right);
    const float angle = Random::Range(-randomness, randomness);
    return Quat::AngleAxis(angle, Vec::Normalize(axis)) * (-d);
}

Vector2 NextDirection(const Vector2& d, float randomness) {
    const float angle = Random::Range(-randomness, randomness) * Mathf::Deg2Rad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vector2 back = -d;
    return {back.x * c - back.y * s, back.x * s + back.y * c};
}

Vector3 FirstDirection(const Vector3&) { return Random::onUnitSphere(); }
Vector2 FirstDirection(const Vector2&) {
    const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    return {std::cos(angle), std::sin(angle)};
}

template <class V>
std::vector<V> Shake(const V& strength, int vibrato, float randomness, bool fadeOut, float duration) {
    const int count = SwingCount(vibrato, duration);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<V> out;
    out.reserve(static_cast<std::size_t>(count + 1));
    V direction = FirstDirection(strength);
    for (int j = 0; j < count; ++j) {
        const float size = fadeOut ? static_cast<float>(count - j) / static_cast<float>(count) : 1.0f;
        // Strength multiplies each component, so (1, 0, 0) shakes along x only. `direction` itself
        // stays unscaled; otherwise fade and strength would build up from swing to swing.
        out.push_back(direction * strength * size);
        direction = NextDirection(direction, randomness);
    }
    out.push_back(V(0.0f));
    return out;
}

}  // namespace

std::vector<Vector2> PunchWaypoints(const Vector2& punch, int vibrato, float elasticity, float duration) {
    return Punch(punch, vibrato, elasticity, duration);
}
std::vector<Vector3> PunchWaypoints(const Vector3& punch, int vibrato, float elasticity, float duration) {
    return Punch(punch, vibrato, elasticity, duration);
}
std::vector<Vector2> ShakeWaypoints(const Vector2& strength, int vibrato, float randomness, bool fadeOut,
                                    float duration) {
    return Shake(strength, vibrato, randomness, fadeOut, duration);
}
std::vector<Vector3> ShakeWaypoints(const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                    float duration) {
    return Shake(strength, vibrato, randomness, fadeOut, duration);
}

}  // namespace engine::tween::detail
