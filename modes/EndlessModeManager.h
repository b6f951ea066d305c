#pragma once

#include <array>

#include "core/SingletonMB.h"

namespace Trevant::Features::EndlessMode {

// One-instance endless mode.
class EndlessModeManager : public SingletonMB<EndlessModeManager> {
public:
    // Course length already removed behind the racers; every course distance adds it.
    float RemovedDistance = 0.0f;
    // Smallest and largest gap between obstacles of the endless course; zero until the endless
    // generator brings its own (obstacle placement then keeps its gaps).
    std::array<float, 2> ObstacleSpawnDistance{0.0f, 0.0f};

    std::array<float, 2> GetObstacleSpawnDistance() const { return ObstacleSpawnDistance; }
};

}  // namespace Trevant::Features::EndlessMode
