#pragma once

#include <map>
#include <string>

#include "powerups/PowerUpType.h"

// The power-ups one racer used in the current race, for the end-of-race analytics. A racer gets a
// new one each time it is set up for a race.
class PowerupTracker {
public:
    PowerupTracker();

    // Kinds without an effect are ignored.
    void AddCount(PowerUpType type, int count);
    int GetTotalCount() const;
    int GetCount(PowerUpType type) const;
    // "[f, d, s, g, gh, m, w, sh]": the eight tallies in kind order.
    std::string ToString() const;

private:
    std::map<PowerUpType, int> _powerups;
};
