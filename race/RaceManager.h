#pragma once

#include "core/SingletonMB.h"

// One-instance state of the current race.
class RaceManager : public SingletonMB<RaceManager> {
public:
    // 0-based race number.
    int raceNumber = 0;
    // Set at "GO!" and when the race is restored after a revive; cleared only by the player's
    // finish.
    bool IsRaceActive = false;
};
