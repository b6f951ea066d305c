#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "racers/LandingObjectivesConfig.h"
#include "racers/TargetRing.h"

// One-instance keeper of the finish pool's target rings: picks the race's layout at the
// count-down and pays the ring the player's racer dives into.
class LandingObjectivesManager : public SingletonMB<LandingObjectivesManager> {
public:
    // Real-time seconds between the payment and IsRewardReceived.
    static constexpr float RewardDelay = 2.5f;

    // Read from the data folder at the first count-down when not set.
    std::shared_ptr<const LandingObjectiveConfigRepository> _repo;
    // Layout of the current race; null without one.
    std::shared_ptr<const LandingObjectivesConfig> CurrentConfig;
    // False from the count-down until the pool reward has been paid or found to be nothing.
    bool IsRewardReceived = false;
    // Copy of the ring the player landed in; a ring of no reward until a landing.
    TargetRing CurrentRing;

    bool IsEnabled() const;
    // The layout's rings; none without a layout.
    const std::vector<TargetRing>& Rings() const;

    void OnCountDownStart();
    void OnEnterPool();
    // Finds the ring that holds the point: of overlapping rings the one listed last.
    void SetLandingRing(const engine::Vector3& landingPosition);
    void GiveReward(const TargetRing& ring);
    void SendAnalyticsEvent();
    // The analytics zone of CurrentRing: "none", else size and currency names ("Small_Coins").
    std::string LandingZone() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};
