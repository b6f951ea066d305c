#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/system/Mathf.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

// World space is left-handed: +X right, +Y up, +Z forward. Angles handed to these helpers are in
// degrees unless a name says otherwise.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// The scalar helpers live with the base-library stand-ins (single-precision rules included).
using Mathf = system::Mathf;

// Vector helpers (the vector types are glm's, so these live beside them).
struct Vec {
    static constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
    static constexpr Vector3 one{1.0f, 1.0f, 1.0f};
    static constexpr Vector3 up{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 down{0.0f, -1.0f, 0.0f};
    static constexpr Vector3 right{1.0f, 0.0f, 0.0f};
    static constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
    static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
    static constexpr Vector3 back{0.0f, 0.0f, -1.0f};

    template <class V> static float Magnitude(const V& v) { return std::sqrt(glm::dot(v, v)); }
    template <class V> static float SqrMagnitude(const V& v) { return glm::dot(v, v); }
    template <class V> static float Distance(const V& a, const V& b) { return Magnitude(a - b); }
    template <class V> static float Dot(const V& a, const V& b) { return glm::dot(a, b); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
    // The zero vector when the length is 1e-5 or less.
    template <class V> static V Normalize(const V& v) {
        const float m = Magnitude(v);
        return m > 1e-5f ? v / m : V(0.0f);
    }
    template <class V> static V ClampMagnitude(const V& v, float maxLength) {
        const float sq = SqrMagnitude(v);
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    template <class V> static V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
        const V d = target - current;
        const float sq = SqrMagnitude(d);
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    template <class V> static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    template <class V> static V LerpUnclamped(const V& a, const V& b, float t) { return a + (b - a) * t; }
    template <class V> static V Scale(const V& a, const V& b) { return a * b; }
    template <class V> static V Min(const V& a, const V& b) { return glm::min(a, b); }
    template <class V> static V Max(const V& a, const V& b) { return glm::max(a, b); }
    // Equality as the game's code tests it: squared length of the difference below 1e-10.
    template <class V> static bool Equals(const V& a, const V& b) { return SqrMagnitude(a - b) < 1e-10f; }

    // Unsigned angle in degrees.
    static float Angle(const Vector3& from, const Vector3& to);
    static float Angle(const Vector2& from, const Vector2& to);
    // Unsigned angle signed by which side of `axis` the turn from `from` to `to` lies on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float deltaTime);
};

// Quaternion helpers. Euler angles apply Z, then X, then Y (roll, pitch, yaw).
struct Quat {
    static constexpr Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360).
    static Vector3 ToEuler(const Quaternion& q);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
    // Inline: transforms normalise at every level of every pose they compose.
    static Quaternion Normalize(const Quaternion& q) {
        const float length = std::sqrt(glm::dot(q, q));
        if (length < Mathf::Epsilon) return identity;
        return q / length;
    }
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // 2 * acos(min(|dot|, 1)) in degrees; 0 when |dot| > 1 - 1e-6.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
    static void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);
};

// Bit-level tests, for code that skips work it can show would change nothing.
struct Bits {
    // The same bits: unlike ==, tells -0 from +0.
    template <class T> [[gnu::always_inline]] static bool Same(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // Every part nonzero and finite. Composed with an identity pose or rotation, such a value comes
    // back bit for bit: the identity's zero terms add only signed zeros to nonzero parts (a zero part
    // could change its sign, an infinite one would meet 0 x inf).
    [[gnu::always_inline]] static bool NonzeroFinite(float x) {
        // The magnitude's bits from the least subnormal to the greatest finite value.
        return (std::bit_cast<std::uint32_t>(x) & 0x7fffffffu) - 1u < 0x7f7fffffu;
    }
    // By the product: a zero, infinite or NaN part cannot give a nonzero finite one (a product that
    // underflows or overflows only says no).
    [[gnu::always_inline]] static bool NonzeroFinite(const Vector3& v) { return NonzeroFinite(v.x * v.y * v.z); }
    [[gnu::always_inline]] static bool NonzeroFinite(const Quaternion& q) {
        return NonzeroFinite(q.x * q.y * q.z * q.w);
    }
};

// Matrix helpers.
struct Mat {
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return glm::inverse(m); }
    static Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p);
    static Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& p);
    static Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v);
};

}  // namespace engine
