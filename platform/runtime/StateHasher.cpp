/*
 * Folds values into one running 64-bit hash, with every overload ending in AddBytes. The result
 * depends on the order of the calls and on the machine's byte order.
 */
#include "platform/runtime/StateHasher.h"

namespace engine {

void StateHasher::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

void StateHasher::Add(std::string_view text) {
    // The length goes first so that boundaries count: "ab" then "c" hashes differently from "a"
    // then "bc", though the characters are the same.
    AddInt(static_cast<std::int64_t>(text.size()));
    AddBytes(text.data(), text.size());
}

void StateHasher::Add(float v) {
    // Negative zero compares equal to 0.0f, so this assignment clears its sign bit.
    if (v == 0.0f) v = 0.0f;
    AddBytes(&v, sizeof v);
}

void StateHasher::Add(double v) {
    if (v == 0.0) v = 0.0;
    AddBytes(&v, sizeof v);
}

void StateHasher::Add(const Vector2& v) {
    Add(v.x);
    Add(v.y);
}

void StateHasher::Add(const Vector3& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
}

void StateHasher::Add(const Vector4& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
    Add(v.w);
}

void StateHasher::Add(const Quaternion& q) {
    Add(q.x);
    Add(q.y);
    Add(q.z);
    Add(q.w);
}

}  // namespace engine
