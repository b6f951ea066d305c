/*
 * Finds the reward screen's manager, preferring the assigned reference to the single instance.
 */
#include "events/JurassicRaceRewardScreen.h"

#include "events/JurassicRaceManager.h"

namespace Trevant::Features::JurassicRace {

PoolEventManager* JurassicRaceRewardScreen::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

}  // namespace Trevant::Features::JurassicRace
