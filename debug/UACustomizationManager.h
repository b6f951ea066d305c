#pragma once

#include "core/SingletonMB.h"

// Overrides for recording footage: the bot count of the coming races and the tube colour of the
// next course. The overrides live in their owners; this only sets them.
class UACustomizationManager : public SingletonMB<UACustomizationManager> {
public:
    // Races spawn `count` bots when it is 1 or more, from the next spawn on.
    void OverrideBotsCount(int count);
    void ResetBotsCount();
    // The last bots-count override set here, -1 for none.
    int BotsCountOverride() const { return _botsCountOverride; }

    // Step the next course's tube colour through the palette, or clear the override.
    void SetNextTubeColor();
    void SetPreviousTubeColor();
    void ResetTubeColor();

private:
    int _botsCountOverride = -1;
};
