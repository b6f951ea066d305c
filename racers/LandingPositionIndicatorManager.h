#pragma once

#include "core/SingletonMB.h"

// One-instance landing aid shown while the player's racer is in the air.
class LandingPositionIndicatorManager : public SingletonMB<LandingPositionIndicatorManager> {
public:
    bool isShown = false;

    // Hides the landing aid.
    void ForceDisable() { isShown = false; }
};
