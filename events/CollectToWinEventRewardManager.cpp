/*
 * Connects the shared reward logic to this event by telling it which manager, event screen and
 * reward screen to use. Event is the single lookup behind Manager and EventScreen.
 */
#include "events/CollectToWinEventRewardManager.h"

#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardScreen.h"
#include "events/CollectToWinEventScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::CollectToWinEvent {

// A reference that is already set is kept.
void CollectToWinEventRewardManager::Start() {
    if (!_collectToWinEventManager) _collectToWinEventManager = CollectToWinEventManager::Instance();
}

// Works before Start has run too, and gives null when there is no instance, so callers have to
// test the result.
CollectToWinEventManager* CollectToWinEventRewardManager::Event() const {
    return _collectToWinEventManager ? _collectToWinEventManager.get() : CollectToWinEventManager::Instance();
}

PoolEventManager* CollectToWinEventRewardManager::Manager() const { return Event(); }

PoolEventScreen* CollectToWinEventRewardManager::EventScreen() const {
    const CollectToWinEventManager* manager = Event();
    return manager ? manager->GetCollectToWinEventScreen() : nullptr;
}

void CollectToWinEventRewardManager::OpenRewardScreen(const RewardSettings& reward) {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    // The screen is opened first and filled afterwards; without a UI manager or a screen nothing
    // is shown.
    if (auto* screen = ui ? ui->OpenScreen<CollectToWinEventRewardScreen>() : nullptr) screen->Initialize(reward);
}

}  // namespace Trevant::Features::CollectToWinEvent
