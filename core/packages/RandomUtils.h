#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/runtime/Random.h"
#include "platform/system/Errors.h"

namespace Kelmor::Util {

class RandomUtils {
public:
    RandomUtils() = delete;

    // r = a uniform value in [0, 1] x total (totalBias when given, else the sum of the biases); the
    // first index whose running sum reaches r, else the last one.
    template <class T>
    static T BiasedRandomListItem(const std::vector<T>& items, const std::vector<float>& biases,
                                  std::optional<float> totalBias = std::nullopt) {
        if (biases.empty()) {
            throw engine::system::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        float total = 0.0f;
        if (totalBias) {
            total = *totalBias;
        } else {
            for (float bias : biases) total += bias;
        }
        const float r = engine::Random::value() * total;
        std::size_t index = biases.size() - 1;
        float running = 0.0f;
        for (std::size_t i = 0; i < biases.size(); ++i) {
            running += biases[i];
            if (r <= running) {
                index = i;
                break;
            }
        }
        if (index >= items.size()) {
            throw engine::system::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return items[index];
    }
};

}  // namespace Kelmor::Util
