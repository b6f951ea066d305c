#pragma once

#include <memory>
#include <vector>

#include "core/currency/CurrencyType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"
#include "racers/LandingObjectivesConfig.h"

// Floats the reward icons of the race's rings above the pool, with a big effect over each big ring.
class LandingObjectivesPoolReward : public engine::Component {
public:
    // Height of the icons above the pool.
    static constexpr float RewardYPosOffset = 1.5f;

    std::shared_ptr<const LandingObjectivesConfig> _config;
    // Holds everything this component creates.
    engine::Ref<engine::Transform> _container;
    engine::Template _bigCoinsFx;
    engine::Template _bigGemsFx;
    engine::Template _bigSkipItsFx;
    // A sprite renderer.
    engine::Template _iconTemplate;

    void OnRaceStart();
    void OnEnterPool();
    void UpdateRewards();
    virtual void CreateRewardView(const engine::Vector3& ringCenter, const TargetRing& ring);
    void CreateBigRewardFx(CurrencyType currencyType, const engine::Vector3& position);
    void ClearRewards();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};
