/*
 * Picks a ring layout when the countdown starts and pays for the ring the player lands in when the
 * pool is entered. OnCountDownStart sets CurrentConfig, SetLandingRing finds CurrentRing from the
 * landing position, and GiveReward credits it and shows a notification. IsRewardReceived goes
 * false at the countdown and true once the payout has had its delay or there turns out to be
 * nothing to pay. Both handlers test the feature switch on each event.
 */
#include "racers/LandingObjectivesManager.h"

#include <cmath>

#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "course/PoolController.h"
#include "modes/CupManager.h"
#include "platform/system/EnumTable.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "screens/notifications/NotifInfo.h"
#include "screens/notifications/NotificationType.h"
#include "services/AnalyticsController.h"

namespace {

std::string_view SizeName(TargetRing::Size size) {
    switch (size) {
        case TargetRing::Size::Small: return "Small";
        case TargetRing::Size::Medium: return "Medium";
        case TargetRing::Size::Big: return "Big";
        case TargetRing::Size::None: break;
    }
    return "None";
}

}  // namespace

bool LandingObjectivesManager::IsEnabled() const {
    return static_cast<bool>(FeatureManager::Configuration().LandingObjectivesConfig);
}

// The static empty list keeps the returned reference valid when no layout is chosen.
const std::vector<TargetRing>& LandingObjectivesManager::Rings() const {
    static const std::vector<TargetRing> none;
    return CurrentConfig ? CurrentConfig->Rings : none;
}

void LandingObjectivesManager::Start() {
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnEnterPool->Subscribe([this] { OnEnterPool(); }));
    subs.push_back(EventBus::OnCountDownStart->Subscribe([this] { OnCountDownStart(); }));
}

void LandingObjectivesManager::OnDestroy() { subscriptions_.value.clear(); }

void LandingObjectivesManager::OnCountDownStart() {
    if (!IsEnabled()) return;
    const CupManager* cup = CupManager::Instance();
    const int race = cup ? cup->GetCurrentRaceNumber() : 0;
    // The layouts are read once, by the first race that uses them.
    if (!_repo) _repo = std::make_shared<const LandingObjectiveConfigRepository>(LandingObjectiveConfigRepository::Load());
    // A failed load leaves an empty repository rather than null, so the file is not read again and
    // the config stays null, which means a race without rings.
    CurrentConfig = _repo ? _repo->GetConfig(race) : nullptr;
    IsRewardReceived = false;
}

void LandingObjectivesManager::OnEnterPool() {
    if (!IsEnabled()) return;
    const PlayerController* glue = PlayerController::Instance();
    const Controller::CharController* racer = glue ? glue->characterController.get() : nullptr;
    const Controller::CharRigidController* body = racer ? racer->GetCharRigidController() : nullptr;
    if (body) {
        SetLandingRing(body->transform().position());
    } else {
        CurrentRing = TargetRing{};
    }
    if (CurrentRing.rewardType != CurrencyType::None && CurrentRing.rewardAmount > 0) {
        GiveReward(CurrentRing);
    } else {
        // No payout is pending, so the flag is set at once instead of after the delay.
        IsRewardReceived = true;
    }
    // Comes after the ring is settled because LandingZone reads CurrentRing; a miss is reported
    // too.
    if (CurrentConfig) SendAnalyticsEvent();
}

void LandingObjectivesManager::SetLandingRing(const engine::Vector3& landingPosition) {
    CurrentRing = TargetRing{};
    if (!CurrentConfig) return;
    // LandingPlane is preferred, then the water. With neither, the ring offsets are taken as world
    // positions.
    const engine::Transform* plane = nullptr;
    if (const GameManager* game = GameManager::Instance(); game && game->poolController) {
        const PoolController& pool = *game->poolController;
        if (pool.LandingPlane) {
            plane = pool.LandingPlane.get();
        } else if (pool.PoolWater) {
            plane = &pool.PoolWater->transform();
        }
    }
    const auto& rings = CurrentConfig->Rings;
    // Later rings win where rings overlap, so nested ones must be listed from the outside in: with
    // radii 5 and 2 on one centre, landing 1.5 away takes the second and 3 away the first.
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) {
        const engine::Vector3 local(it->centerOffset.x, 0.0f, it->centerOffset.y);
        const engine::Vector3 centre = plane ? plane->TransformPoint(local) : local;
        const float dx = landingPosition.x - centre.x;
        const float dz = landingPosition.z - centre.z;
        // Height is ignored and the edge itself is a miss: offsets of 3 and 4 make a distance of
        // 5, which a radius of 5 does not accept.
        if (it->radius > std::sqrt(dx * dx + dz * dz)) {
            CurrentRing = *it;
            return;
        }
    }
}

void LandingObjectivesManager::GiveReward(const TargetRing& ring) {
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(ring.rewardType, ring.rewardAmount, Tracking::TransactionPlacement::pool_landing);
    auto toaster = std::make_shared<NotifInfoCoin>(NotificationType::PoolLanding, ring.rewardAmount);
    toaster->SetIconID(static_cast<int>(ring.rewardType));
    InGameNotificationManager::Show(toaster);
    // The delayed call may fire after this manager is gone, so it holds a Ref and checks it rather
    // than capturing this.
    engine::Ref<LandingObjectivesManager> self(this);
    engine::tween::DelayedCall(
        RewardDelay,
        [self] {
            if (LandingObjectivesManager* manager = self.get()) manager->IsRewardReceived = true;
        },
        true);
}

std::string LandingObjectivesManager::LandingZone() const {
    if (CurrentRing.rewardType == CurrencyType::None) return "none";
    return std::string(SizeName(CurrentRing.size)) + "_" +
           std::string(engine::system::Enum<CurrencyType>::NameOf(CurrentRing.rewardType));
}

void LandingObjectivesManager::SendAnalyticsEvent() { AnalyticsController::TrackPoolLanding(LandingZone()); }
