#pragma once

#include "core/SingletonMB.h"

// One-instance older rubber banding of the bots.
class RubberBandingManager : public SingletonMB<RubberBandingManager> {
public:
    // Whether the race is banded; the speed rules come with the rubber banding.
    bool IsRaceRunning() const { return _isRaceRunning; }
    void StartRace() { _isRaceRunning = true; }
    void StopRace() { _isRaceRunning = false; }

private:
    bool _isRaceRunning = false;
};
