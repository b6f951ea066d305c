/*
 * Computes angles, projections, interpolation and rotations on top of glm, taking and returning
 * degrees while glm works in radians. Many of the functions test for near-zero lengths or parallel
 * directions first, because the division or normalize that follows could otherwise yield NaN.
 * Quat::Euler and Quat::ToEuler share one rotation order, so changing one means changing the
 * other. Vec::Slerp turns vectors through Quat::AngleAxis, and LookRotation falls back on
 * FromToRotation.
 */
#include "platform/runtime/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

float Vec::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN, hence the clamp.
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vec::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vec::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float Vec::SignedAngle(const Vector2& from, const Vector2& to) {
    // From (1, 0) to (0, 1) the cross term is 1, so the result is +90; swapped, it is -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector3 Vec::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = glm::dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sq);
}

Vector3 Vec::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vec::Reflect(const Vector3& direction, const Vector3& normal) {
    // The normal must have unit length: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}

Vector2 Vec::Reflect(const Vector2& direction, const Vector2& normal) {
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}

Vector3 Vec::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float la = Magnitude(a);
    const float lb = Magnitude(b);
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float angle = Angle(na, nb);
    if (angle < 1e-4f) return LerpUnclamped(a, b, t);
    Vector3 axis = glm::cross(na, nb);
    // Opposite vectors have a zero cross product, so an axis perpendicular to na is taken; the
    // second try covers na lying along right.
    if (SqrMagnitude(axis) < 1e-12f) {
        axis = glm::cross(right, na);
        if (SqrMagnitude(axis) < 1e-12f) axis = glm::cross(up, na);
    }
    const Vector3 direction = Quat::AngleAxis(angle * t, glm::normalize(axis)) * na;
    return direction * Mathf::LerpUnclamped(la, lb, t);
}

template <class V>
static V SmoothDampVector(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 the sum is 2.715 and k about 0.368.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = current - target;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    V result = target + (change + temp) * k;
    // A positive dot means the step went past the target; landing on it with zero velocity
    // prevents overshoot.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = V(0.0f);
    }
    return result;
}

Vector3 Vec::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                        float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, deltaTime);
}

Vector2 Vec::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                        float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, deltaTime);
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Vec::Normalize(axis);
    if (Vec::SqrMagnitude(n) == 0.0f) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Quat::Euler(float x, float y, float z) {
    // Roll first, then pitch, then yaw.
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vec::right);
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vec::up);
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vec::forward);
    return qy * qx * qz;
}

static float WrapDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to 360 in float, which must become 0.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

Vector3 Quat::ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Near 90 degrees of pitch cos(x) nears 0, and the arguments of both atan2 calls would vanish.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    if (Vec::SqrMagnitude(forward) < 1e-12f) return identity;
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // With up parallel to forward there is no right vector to derive, so the shortest turn is
    // used.
    if (Vec::SqrMagnitude(r) < 1e-12f) return FromToRotation(Vec::forward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec::Normalize(from);
    const Vector3 b = Vec::Normalize(to);
    if (Vec::SqrMagnitude(a) == 0.0f || Vec::SqrMagnitude(b) == 0.0f) return identity;
    const float d = glm::dot(a, b);
    if (d > 1.0f - 1e-6f) return identity;
    // For opposite vectors the cross product and s below approach 0, so this returns a half turn
    // about a perpendicular axis.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Vec::right, a);
        if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec::up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const Vector3 c = glm::cross(a, b);
    // With t the angle between the vectors, s is 2 * cos(t / 2), so w is s / 2 and c / s has
    // length sin(t / 2). At 90 degrees s is 1.414 and w 0.707.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return glm::normalize(Quaternion(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return Normalize(glm::slerp(a, b, t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping the sign takes the shorter way.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + target * t);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal. Rotations closer than about 0.16 degrees count
    // as 0 apart, which makes RotateTowards return its target.
    const float d = Mathf::Min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

void Quat::ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
    Quaternion n = Normalize(q);
    // A non-negative w keeps the angle within 0 to 180 degrees.
    if (n.w < 0.0f) n = -n;
    degrees = 2.0f * std::acos(Mathf::Clamp(n.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - n.w * n.w));
    axis = s < 1e-6f ? Vec::right : Vector3(n.x, n.y, n.z) / s;
}

Matrix4x4 Mat::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // Scaling the columns equals rotation * scale, so points are scaled first, then rotated, then
    // moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

Vector3 Mat::MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
    const Vector4 v = m * Vector4(p, 1.0f);
    return Vector3(v) / v.w;
}

// Skips the divide by w, so it suits only affine matrices, where w stays 1.
Vector3 Mat::MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.0f)); }

// The 3x3 part leaves out the translation.
Vector3 Mat::MultiplyVector(const Matrix4x4& m, const Vector3& v) { return glm::mat3(m) * v; }

}  // namespace engine
