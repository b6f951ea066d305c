/*
 * Maps layer names to indices and back through one process-wide table, and builds bit masks from
 * names. The table gets its built-in names on first use, and a later rename changes what name
 * lookups and new masks return.
 */
#include "platform/runtime/LayerMask.h"

#include <array>
#include <string>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Table() {
    static std::array<std::string, LayerMask::kLayerCount> table = [] {
        std::array<std::string, LayerMask::kLayerCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in the built-in table.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < kLayerCount; ++i)
        if (table[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table, so renaming this layer or resetting the names invalidates
    // it.
    return Table()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Table()[static_cast<std::size_t>(layer)] = std::string(name);
}

void LayerMask::ResetLayerNames() {
    auto& table = Table();
    for (auto& name : table) name.clear();
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
}

}  // namespace engine
