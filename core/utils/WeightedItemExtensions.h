#pragma once

#include <vector>

#include "platform/runtime/Random.h"

// Weighted random choice over a list of items that report a Weight().
class WeightedItemExtensions {
public:
    WeightedItemExtensions() = delete;

    template <class Item>
    static int GetTotalWeight(const std::vector<Item>& items) {
        int total = 0;
        for (const Item& item : items) total += item.Weight();
        return total;
    }

    // An item chosen with probability weight / total; null for an empty list or a total of 0.
    template <class Item>
    static const Item* GetRandomWeightedItem(const std::vector<Item>& items) {
        const int total = GetTotalWeight(items);
        int r = total > 0 ? engine::Random::Range(0, total) : 0;
        for (const Item& item : items) {
            if (r < item.Weight()) return &item;
            r -= item.Weight();
        }
        return nullptr;
    }
};
