#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/Random.h"

namespace Trevant::Features::Cards {

// A uniform pick of one candidate; a default value (none) when there are none.
template <class T>
T PickRandom(const std::vector<T>& candidates) {
    if (candidates.empty()) return T{};
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Trevant::Features::Cards
