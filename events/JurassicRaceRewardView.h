#pragma once

#include <string>

#include "events/PoolEventRewardView.h"

namespace Trevant::Features::JurassicRace {

// One reward place of the jurassic race screen.
class JurassicRaceRewardView : public PoolEventRewardView {
public:
    JurassicRaceRewardView() : PoolEventRewardView("JurassicRace") {}

    static std::string WinnerKey(int id) { return PoolEventRewardView::WinnerKey("JurassicRace", id); }

protected:
    PoolEventRewardManager* Rewards() const override;
};

}  // namespace Trevant::Features::JurassicRace
