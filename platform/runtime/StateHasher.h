#pragma once

#include "platform/runtime/Math.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a (64-bit) over the bytes of a world's state, for determinism checks.
class StateHasher {
public:
    void AddBytes(const void* data, std::size_t size);
    void Add(std::string_view text);
    void Add(bool v) { AddInt(v ? 1 : 0); }
    void AddInt(std::int64_t v) { AddBytes(&v, sizeof v); }
    // -0 hashes as 0 so equal values hash equally.
    void Add(float v);
    void Add(double v);
    void Add(const Vector2& v);
    void Add(const Vector3& v);
    void Add(const Vector4& v);
    void Add(const Quaternion& q);

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
