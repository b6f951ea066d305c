#pragma once

#include "core/SingletonMB.h"
#include "racers/TargetRing.h"

// One-instance keeper of the finish pool's target rings and the ring the player landed in.
class LandingObjectivesManager : public SingletonMB<LandingObjectivesManager> {
public:
    // Copy of the ring the player landed in; a ring of no reward until a landing.
    TargetRing CurrentRing;
};
