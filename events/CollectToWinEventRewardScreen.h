#pragma once

#include <string>

#include "events/PoolEventRewardScreen.h"

namespace Trevant::Features::CollectToWinEvent {

class CollectToWinEventManager;

// The won reward of the collect-to-win event; the double buttons show what they add.
class CollectToWinEventRewardScreen : public PoolEventRewardScreen {
public:
    static constexpr const char* DoubleRewardPlacement = "collectToWinEvent_double_reward";
    static constexpr float ClaimShrinkDuration = 0.25f;

    engine::Ref<engine::GameObject> _rays;
    engine::Ref<CollectToWinEventManager> _collectToWinEventManager;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CollectToWinEventRewardScreen>(); }
    PoolEventManager* Manager() const override;
    // The rewards manager's entry: the place's reward shown, the navigation bar hidden.
    void Initialize(const RewardSettings& rewardSettings) override;

protected:
    const char* DoubleRewardPlacementName() const override { return DoubleRewardPlacement; }
    std::string ExtraGemsLabel(int, int extraGems) const override { return "+" + std::to_string(extraGems); }
    std::string DoubleCoinsLabel(int amount) const override { return "+" + std::to_string(amount); }
    void OnClaiming() override;
};

}  // namespace Trevant::Features::CollectToWinEvent
