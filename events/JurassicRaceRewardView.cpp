/*
 * Finds the rewards manager behind a reward place.
 */
#include "events/JurassicRaceRewardView.h"

#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"

namespace Trevant::Features::JurassicRace {

PoolEventRewardManager* JurassicRaceRewardView::Rewards() const {
    // The base class's answer comes first; the event's manager is asked only when that is null,
    // and the result may still be null.
    if (PoolEventRewardManager* rewards = PoolEventRewardView::Rewards()) return rewards;
    const JurassicRaceManager* manager = JurassicRaceManager::Instance();
    return manager ? manager->RewardManager() : nullptr;
}

}  // namespace Trevant::Features::JurassicRace
