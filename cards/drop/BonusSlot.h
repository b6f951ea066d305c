#pragma once

#include <vector>

namespace Trevant::Features::Cards::CardDrop {

// A slot that fires by chance and then adds one weighted pick of its rewards.
template <class T>
struct BonusSlot {
    // Percentage, 0 to 100.
    float activationChance = 0.0f;
    std::vector<T> potentialRewards;
};

}  // namespace Trevant::Features::Cards::CardDrop
