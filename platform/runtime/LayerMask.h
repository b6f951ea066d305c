#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

// Layers 0..31 with a name table, and bit masks of layers.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetLayerNames();
};

}  // namespace engine
