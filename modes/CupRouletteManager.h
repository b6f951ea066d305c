#pragma once

#include "core/SingletonMB.h"

namespace Trevant::Features::CupRoulette {

// One-instance world roulette of the cups. Its flags are here; the roulette itself comes with it.
class CupRouletteManager : public SingletonMB<CupRouletteManager> {
public:
    // The roulette has stopped and the race must now be prepared in the new world.
    bool mustInitRaceForCupRouletteNonNeutral = false;
    // The current cup's world has been shown already (the cup was failed or left), so no roulette
    // is due for it; cleared when a cup's last round is passed.
    bool wasCurrentCupFailedOrLeft = false;

    bool MustInitRaceForCupRouletteNonNeutral() const { return mustInitRaceForCupRouletteNonNeutral; }
    bool WasCurrentCupFailedOrLeft() const { return wasCurrentCupFailedOrLeft; }
};

}  // namespace Trevant::Features::CupRoulette
