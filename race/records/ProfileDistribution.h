#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// Shares of the four behaviour profiles (Passive, Neutral, Competitive, Aggressive) for one race
// (0-based) of a cup, each taken from its per-race list; a race past the end of a list takes its
// last entry, and an empty list gives nothing.
inline std::optional<std::array<float, 4>> ProfileSharesForRace(const std::array<const std::vector<float>*, 4>& lists,
                                                                 int race) {
    if (race < 0) return std::nullopt;
    std::array<float, 4> result{};
    const auto index = static_cast<std::size_t>(race);
    for (std::size_t i = 0; i < 4; ++i) {
        if (lists[i]->empty()) return std::nullopt;
        result[i] = (*lists[i])[std::min(index, lists[i]->size() - 1)];
    }
    return result;
}
