#pragma once

#include <optional>

#include "modes/endless/EndlessModeConfiguration.h"
#include "platform/anim/Animator.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class PathFollower;
namespace engine {
class GameObject;
namespace physics {
class Collider;
}  // namespace physics
}  // namespace engine

namespace Trevant::Features::EndlessMode {

// The creature that follows the player down the endless course. It rests some way behind him,
// closes in after his obstacle hits and falls back when he jumps or boosts; its hit collider, the
// part that can touch him, is on only while a hit is counted. It smashes the obstacles it runs
// through. It rides its own path follower, placed every physics step at the player's course
// distance minus its distance to him; the view copies the follower.
class PlayerChaser : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    // Seconds of the cooldown already run at "GO!": it runs out this long before its full length.
    static constexpr float StartCooldownLead = 3.0f;
    // Within this much beyond the start distance a counted hit starts the cooldown.
    static constexpr float CooldownStartMargin = 1.0f;
    // Share of the player's follow speed the follower is given (overridden every step).
    static constexpr float FollowerSpeedShare = 0.7f;
    // Approach rates per second: below two hits and from two hits on.
    static constexpr float ApproachRate = 1.5f;
    static constexpr float CloseInRate = 3.0f;
    static constexpr float ReviveHideSeconds = 2.0f;
    // Seconds between two bites, both ends included.
    static constexpr float BiteWaitMin = 0.2f;
    static constexpr float BiteWaitMax = 1.5f;
    static constexpr const char* BiteTrigger = "Bite";

    // ---- template fields ----
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::physics::Collider> hitCollider;
    engine::Ref<engine::anim::Animator> animator;

    void Initialize(const EndlessModeConfiguration& configuration);
    void StartFollow();
    // Detaches the handlers attached by Initialize.
    virtual void Dispose();

    void OnPlayerHitObstacle();
    void OnPlayerJumped();
    void OnPlayerBoosted();
    void OnPlayerDie();
    void OnPlayerRevive();
    void ResetDistanceToMax();

    bool IsChasing() const { return _isChasing; }
    float DistanceToPlayer() const { return _distanceToPlayer; }
    float TargetDistanceToPlayer() const { return _targetDistanceToPlayer; }
    int ObstaclesCountHitByPlayer() const { return _obstaclesCountHitByPlayer; }
    bool CooldownActive() const { return _cooldownActive; }

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FollowerUpdate();
    // Puts the follower at the player's course distance minus the chaser's distance.
    void PlaceFollower();
    void SetHitCollider(bool on);
    void SetViewVisible(bool visible);
    // Back towards the resting distance: no hit counted.
    void Rest();
    engine::Routine BiteRoutine();
    engine::Routine ReviveRoutine();

    std::optional<EndlessModeConfiguration> _configuration;
    bool _isChasing = false;
    float _distanceToPlayer = 0.0f;
    float _targetDistanceToPlayer = 5.0f;
    int _obstaclesCountHitByPlayer = 0;
    bool _cooldownActive = false;
    float _cooldownStartedTime = 0.0f;
    engine::PerInstance<engine::Subscription> _hitObstacle, _jumped, _boosted, _die, _revive;
    engine::PerInstance<engine::RoutineHandle> _reviveRoutine;
};

}  // namespace Trevant::Features::EndlessMode
