#pragma once

#include "core/SingletonMB.h"

// One-instance spawner of the race gems on the course.
class RaceGemManager : public SingletonMB<RaceGemManager> {
public:
    // Removes the gems placed in the race; the gems come with the power-up boxes and race gems.
    void DestroyCurrentGems() {}
};
