/*
 * Adapts the shared reward screen to the jurassic race by supplying its manager, its double-reward
 * placement and the texts of its offers.
 */
#pragma once

#include <string>

#include "events/PoolEventRewardScreen.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The won reward of the jurassic race.
class JurassicRaceRewardScreen : public PoolEventRewardScreen {
public:
    static constexpr const char* DoubleRewardPlacement = "jurassic_double_reward";

    engine::Ref<JurassicRaceManager> _jurassicRaceManager;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceRewardScreen>(); }
    PoolEventManager* Manager() const override;

protected:
    const char* DoubleRewardPlacementName() const override { return DoubleRewardPlacement; }
    // Shows the total rather than the bonus: 10 with 6 extra gems reads "16".
    std::string ExtraGemsLabel(int amount, int extraGems) const override { return std::to_string(amount + extraGems); }
    // Also a total: 50 coins read "100".
    std::string DoubleCoinsLabel(int amount) const override { return std::to_string(amount * 2); }
};

}  // namespace Trevant::Features::JurassicRace
