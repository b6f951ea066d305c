/*
 * Finds the rewards manager for a reward place: the base class's answer comes first, the event's
 * instance is asked only if that is null, and the result may still be null.
 */
#include "events/CollectToWinEventRewardView.h"

#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardManager.h"

namespace Trevant::Features::CollectToWinEvent {

PoolEventRewardManager* CollectToWinEventRewardView::Rewards() const {
    if (PoolEventRewardManager* rewards = PoolEventRewardView::Rewards()) return rewards;
    const CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
    return manager ? manager->RewardManager() : nullptr;
}

}  // namespace Trevant::Features::CollectToWinEvent
