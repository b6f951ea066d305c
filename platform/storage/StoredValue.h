/*
 * Carries one stored value as a type tag plus a field per type. The factories fill the field the
 * tag selects and leave the others zero or empty, and equality trusts the tag to pick the field to
 * compare.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine::storage {

enum class StoredType { Int = 0, Float = 1, String = 2 };

// One value of the key-value store; a key holds one type at a time.
struct StoredValue {
    StoredType type = StoredType::Int;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    static StoredValue Int(std::int32_t v) { return {StoredType::Int, v, 0, {}}; }
    static StoredValue Float(float v) { return {StoredType::Float, 0, v, {}}; }
    static StoredValue String(std::string v) { return {StoredType::String, 0, 0, std::move(v)}; }

    // Values of different types are unequal, so Int(1) differs from Float(1). Floats use plain ==,
    // hence a NaN is not equal to itself.
    friend bool operator==(const StoredValue& a, const StoredValue& b) {
        if (a.type != b.type) return false;
        switch (a.type) {
            case StoredType::Int: return a.intValue == b.intValue;
            case StoredType::Float: return a.floatValue == b.floatValue;
            case StoredType::String: return a.stringValue == b.stringValue;
        }
        return false;
    }
};

}  // namespace engine::storage
