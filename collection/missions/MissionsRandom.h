#pragma once

#include <optional>

#include "platform/runtime/Random.h"
#include "platform/runtime/WorldLocal.h"

namespace Trevant::Features::Missions {

// The missions' own draws (which mission, which goal), from a generator of their own seeded by
// the run's seed: choosing missions never moves the numbers the race draws, and a seeded run
// still chooses the same missions.
class MissionsRandom {
public:
    MissionsRandom() = delete;

    // [0, count); 0 when count <= 0.
    static int Range(int count) {
        if (!generator->has_value()) generator->emplace(engine::Random::seed());
        return (*generator)->Next(count);
    }

private:
    static inline engine::WorldLocal<std::optional<engine::RandomGenerator>> generator;
};

}  // namespace Trevant::Features::Missions
