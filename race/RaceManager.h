#pragma once

#include "core/SingletonMB.h"

namespace Controller {
class CharController;
}  // namespace Controller

// One-instance state of the current race.
class RaceManager : public SingletonMB<RaceManager> {
public:
    // 0-based race number.
    int raceNumber = 0;
    // Set at "GO!" and when the race is restored after a revive; cleared only by the player's
    // finish.
    bool IsRaceActive = false;

    // A racer reached the finish (end of the last tube or the pool). The finish order and its
    // rewards are kept by the ranking; until it is built, reports are only counted.
    void OnCharReachFinishLine(Controller::CharController* racer) {
        (void)racer;
        ++finishReports;
    }
    int finishReports = 0;
};
