#pragma once

#include "events/PoolEventRewardView.h"

namespace Trevant::Features::CollectToWinEvent {

// One reward place of the collect-to-win screen.
class CollectToWinEventRewardView : public PoolEventRewardView {
public:
    CollectToWinEventRewardView() : PoolEventRewardView("CollectToWinEvent") {}

protected:
    PoolEventRewardManager* Rewards() const override;
};

}  // namespace Trevant::Features::CollectToWinEvent
