#pragma once

#include "core/records/PerformanceRemoteConfig.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "racers/CharController.h"

class BotController;
namespace engine::render {
class Renderer;
}

namespace Controller {

// A bot's racer. The follower's step does not move it: from "GO!" its own movement routine runs
// the tube update every physics step while the bot is on screen or near the player, and once per
// low-detail interval otherwise. The follower keeps the distance exact in every step.
class BotCharController : public CharController {
public:
    // Near-player distance per second of update interval, and its ceiling.
    static constexpr float NearPlayerDistanceThresholdFor1SecondInterval = 75.0f;
    static constexpr float MaxNearPlayerDistanceThreshold = 30.0f;

    // The bot's driver, which owns the profile.
    engine::Ref<::BotController> botController;
    // Low-detail interval when the record gives none.
    float _fallbackLowDetailWaitTime = 0.2f;

    CharType charType() const override { return CharType::Bot; }
    std::shared_ptr<PlayerProfile> GetProfile() const override;
    void InitCharacter() override;
    void FollowSplineUpdate() override {}
    // The driver hears of the finish after the finish order.
    void ReachedLastTube() override;
    void Impact() override;

    bool UseHighDetailUpdate() const;
    // True without a renderer: the bot then always counts as visible.
    bool IsVisibleByGameCamera() const;
    bool IsNearPlayer() const;
    float CalculateNearPlayerThreshold() const;
    // The base tube update, then the driver's distance report.
    void PerformMovementUpdate();
    float LowDetailWaitTime() const { return _lowDetailWaitTime; }
    bool IsMoving() const { return movementRoutine_.value.IsRunning(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCountDownStart();
    engine::Routine BotMovementLoop();

    engine::Ref<engine::Transform> _playerTransform;
    PerformanceRemoteConfig _config;
    float _lowDetailWaitTime = 0.2f;
    engine::Ref<engine::render::Renderer> _botRenderer;
    engine::PerInstance<engine::RoutineHandle> movementRoutine_;
    engine::PerInstance<engine::Subscription> countDownSubscription_;
};

}  // namespace Controller
