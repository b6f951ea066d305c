/*
 * Moves a bot along its path at a rate that depends on how closely the player can observe it. The
 * countdown finish starts a routine that waits for the path follower and then updates the bot
 * until it is no longer alive. Bots that are visible or near the player are updated every fixed
 * step, the others at a longer interval if optimized movement is on. Character events such as an
 * impact go through the base class first and then to the bot's driver.
 */
#include "racers/BotCharController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "race/BotController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Controller {

std::shared_ptr<PlayerProfile> BotCharController::GetProfile() const {
    auto* driver = botController.get();
    return driver ? driver->Profile : nullptr;
}

void BotCharController::Awake() {
    CharController::Awake();
    // Looked up once. If the player's racer or its body does not exist yet, the transform stays
    // empty and IsNearPlayer answers false.
    if (const PlayerController* player = PlayerController::Instance())
        if (CharController* racer = player->characterController.get())
            if (CharRigidController* body = racer->GetCharRigidController()) _playerTransform = &body->transform();
    _config = FeatureManager::Configuration().PerformanceConfig.Config();
    _lowDetailWaitTime = _config.OptimizedMovementUpdateIntervalInSeconds;
    // The movement loop needs a positive wait, so a zero or negative interval from the
    // configuration gives way to the fallback.
    if (_lowDetailWaitTime <= 0.0f) _lowDetailWaitTime = _fallbackLowDetailWaitTime;
    countDownSubscription_.value = EventBus::OnCountDownFinish->Subscribe([this] { OnCountDownStart(); });
}

void BotCharController::OnDisable() {
    CharController::OnDisable();
    StopRoutine(movementRoutine_.value);
    movementRoutine_.value = {};
}

void BotCharController::OnDestroy() {
    CharController::OnDestroy();
    countDownSubscription_.value.Reset();
}

void BotCharController::InitCharacter() {
    CharController::InitCharacter();
    if (auto* driver = botController.get())
        if (auto* visual = GetCharVisualController()) visual->SetVisual(false, driver->Profile, false);
    _botRenderer = gameObject().GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
    if (!_botRenderer)
        engine::Log::Error("Bot LOD system could not find a Renderer. Optimization will be disabled.",
                           gameObject().name());
}

void BotCharController::ReachedLastTube() {
    CharController::ReachedLastTube();
    if (auto* driver = botController.get()) driver->ReachedLastTubeEnd();
}

void BotCharController::Impact() {
    CharController::Impact();
    if (auto* driver = botController.get()) driver->CharacterGorImpact();
}

// Without a renderer the bot counts as visible, which keeps it on the full update rate instead of
// slowing a bot that may be on screen.
bool BotCharController::IsVisibleByGameCamera() const {
    const engine::render::Renderer* renderer = _botRenderer.get();
    return !renderer || renderer->isVisible();
}

// The distance grows with the update interval, since a bot covers more ground between rarer
// updates. An interval of 0.5 gives half the one-second distance, unless that exceeds the maximum.
float BotCharController::CalculateNearPlayerThreshold() const {
    return engine::Mathf::Clamp(_config.OptimizedMovementUpdateIntervalInSeconds *
                                    NearPlayerDistanceThresholdFor1SecondInterval,
                                0.0f, MaxNearPlayerDistanceThreshold);
}

bool BotCharController::IsNearPlayer() const {
    const engine::Transform* player = _playerTransform.get();
    const engine::Transform* container = charRigidContainer.get();
    if (!player || !container) return false;
    return engine::Vec::Distance(container->position(), player->position()) < CalculateNearPlayerThreshold();
}

bool BotCharController::UseHighDetailUpdate() const {
    return !_config.IsOptimizedMovementEnabled || IsVisibleByGameCamera() || IsNearPlayer();
}

void BotCharController::PerformMovementUpdate() {
    CharController::FollowSplineUpdate();
    // Read after the base update, so the driver receives the distance including this step.
    if (auto* driver = botController.get())
        if (const PathFollower* follower = GetPathFollower()) driver->UpdatePassedDistance(follower->FollowerDistancePassed);
}

// Runs when the countdown finishes. The old routine is stopped first, as two loops would each move
// the bot.
void BotCharController::OnCountDownStart() {
    StopRoutine(movementRoutine_.value);
    movementRoutine_.value = {};
    if (isActiveAndEnabled()) movementRoutine_.value = StartRoutine(BotMovementLoop());
}

engine::Routine BotCharController::BotMovementLoop() {
    while (true) {
        const PathFollower* follower = GetPathFollower();
        if (follower && follower->IsFollowing()) break;
        co_await engine::NextFrame{};
    }
    while (CharacterAlive) {
        // Decided anew on every pass, but a wait already begun runs to its end: a bot that comes
        // into view during a 0.2 s wait returns to fixed steps when those 0.2 s are over.
        const bool high = UseHighDetailUpdate();
        PerformMovementUpdate();
        if (high) {
            co_await engine::WaitForFixedUpdate{};
        } else {
            co_await engine::WaitForSeconds(_lowDetailWaitTime);
        }
    }
}

}  // namespace Controller
