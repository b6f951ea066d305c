#pragma once

#include "core/SingletonMB.h"

namespace Trevant::Features::EliminationRace {

// One-instance qualifying rounds of the normal race.
class EliminationRaceManager : public SingletonMB<EliminationRaceManager> {
public:
    // The race is a qualifying round.
    bool IsEnabled = false;
};

}  // namespace Trevant::Features::EliminationRace
