#pragma once

#include "core/SingletonMB.h"

namespace Trevant::Features::LandingGuidance::Scripts {

// Answers whether the first races' guidance towards the pool is on for this race.
class LandingGuidanceManager : public SingletonMB<LandingGuidanceManager> {
public:
    static bool IsEnabled();
};

}  // namespace Trevant::Features::LandingGuidance::Scripts
