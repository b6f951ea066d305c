#pragma once

#include "core/SingletonMB.h"

// One-instance placer of the weekly-event stars of a race. Only the race's counts are here; the
// stars themselves come with the weekly-event stars.
class EventCollectableSpawnManager : public SingletonMB<EventCollectableSpawnManager> {
public:
    int NumSpawnedStars() const { return _numSpawnedStars; }
    int NumCollectedStars() const { return _numCollectedStars; }

private:
    int _numSpawnedStars = 0;
    int _numCollectedStars = 0;
};
