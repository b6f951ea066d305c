#pragma once

#include "core/SingletonMB.h"

namespace Trevant::Features::CupRoulette {

// One-instance world roulette of the cups. Its flags are here; the roulette itself comes with it.
class CupRouletteManager : public SingletonMB<CupRouletteManager> {
public:
    bool mustInitRaceForCupRouletteNonNeutral = false;
    // The current cup was failed or left, so its world stays on screen.
    bool wasCurrentCupFailedOrLeft = false;
};

}  // namespace Trevant::Features::CupRoulette
