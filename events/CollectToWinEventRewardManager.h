/*
 * Declares the event's variant of the pool reward manager, which supplies the event's key, screens
 * and tracking placements to the base.
 */
#pragma once

#include "events/PoolEventRewardManager.h"

namespace Trevant::Features::CollectToWinEvent {

class CollectToWinEventManager;

// The reward places of the collect-to-win event.
class CollectToWinEventRewardManager : public PoolEventRewardManager {
public:
    // May stay unset: Start fills it from the single instance, and Event falls back to that
    // instance.
    engine::Ref<CollectToWinEventManager> _collectToWinEventManager;

    // The same text as the event manager's player data suffix.
    CollectToWinEventRewardManager() : PoolEventRewardManager("CollectToWinEvent") {}

    PoolEventManager* Manager() const override;

protected:
    void Start() override;
    PoolEventScreen* EventScreen() const override;
    Tracking::TransactionPlacement CurrencyPlacement() const override {
        return Tracking::TransactionPlacement::collectToWinEvent;
    }
    ::ScreenPlacement CardPackPlacement() const override { return ::ScreenPlacement::collectToWinEvent; }
    void OpenRewardScreen(const RewardSettings& reward) override;

private:
    // Null when neither the reference nor an instance exists.
    CollectToWinEventManager* Event() const;
};

}  // namespace Trevant::Features::CollectToWinEvent
