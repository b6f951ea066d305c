#pragma once

#include <string>

#include "events/PoolEventRewardManager.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The reward places of the jurassic race: who took which place, the end states and the grant.
class JurassicRaceRewardManager : public PoolEventRewardManager {
public:
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;

    JurassicRaceRewardManager() : PoolEventRewardManager("JurassicRace") {}

    static std::string winnersKey() { return "JurassicRace_RewardWinners"; }

    PoolEventManager* Manager() const override;

protected:
    void Start() override;
    PoolEventScreen* EventScreen() const override;
    Tracking::TransactionPlacement CurrencyPlacement() const override { return Tracking::TransactionPlacement::jurassicRace; }
    ::ScreenPlacement CardPackPlacement() const override { return ::ScreenPlacement::jurassic_race; }
    void OpenRewardScreen(const RewardSettings& reward) override;

private:
    JurassicRaceManager* Event() const;
};

}  // namespace Trevant::Features::JurassicRace
