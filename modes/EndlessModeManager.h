#pragma once

#include "core/SingletonMB.h"

namespace Trevant::Features::EndlessMode {

// One-instance endless mode.
class EndlessModeManager : public SingletonMB<EndlessModeManager> {
public:
    // Course length already removed behind the racers; every course distance adds it.
    float RemovedDistance = 0.0f;
};

}  // namespace Trevant::Features::EndlessMode
