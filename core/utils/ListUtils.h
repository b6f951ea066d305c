#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/Random.h"

class ListUtils {
public:
    ListUtils() = delete;

    // In place: each index swaps with a uniformly drawn index at or after it.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return std::vector<T>(list);
    }
};
