/*
 * Runs a bot's behaviour tree in a routine that begins when the countdown event fires. Init builds
 * the tree and leaves it disabled; the loop may already turn while disabled, but the tree is
 * evaluated only after EnableBehavior. Each turn picks its own wait, one frame or the longer
 * low-detail interval.
 */
#include "race/SimpleBehaviourTreeAIController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Time.h"
#include "race/BotBehaviorTreeConfig.h"
#include "race/SmartBotController.h"
#include "racers/BotCharController.h"

namespace {
const PerformanceRemoteConfig& Performance() { return FeatureManager::Configuration().PerformanceConfig.Config(); }
}  // namespace

void SimpleBehaviourTreeAIController::Awake() {
    const float interval = Performance().OptimizedAIUpdateIntervalInSeconds;
    // An interval of 0 or less would leave the slow mode without a real wait, so the fallback
    // takes its place.
    _lowDetailWaitTime = interval > 0.0f ? interval : _fallbackLowDetailWaitTime;
    EventBus::OnCountDownFinish->Add(this, &SimpleBehaviourTreeAIController::OnCountDownStart);
}

void SimpleBehaviourTreeAIController::OnDestroy() {
    EventBus::OnCountDownFinish->Remove(this, &SimpleBehaviourTreeAIController::OnCountDownStart);
}

void SimpleBehaviourTreeAIController::Init(SmartBotController& controller) {
    _botController = &controller;
    if (auto* config = _aiConfig.get()) _topNode = config->GetTopNode(controller);
    DisableBehavior();
}

// Disabling stops the evaluation, and the flag keeps a later countdown event from starting the
// loop.
void SimpleBehaviourTreeAIController::TurnOff() {
    DisableBehavior();
    _isTurnedOff = true;
}

// With the optimization off each bot gets full detail. With it on, a bot without a racer counts as
// low detail.
bool SimpleBehaviourTreeAIController::UseHighDetailUpdate() const {
    if (!Performance().IsOptimizedAIEnabled) return true;
    const SmartBotController* bot = _botController.get();
    const Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
    return racer && (racer->IsVisibleByGameCamera() || racer->IsNearPlayer());
}

float SimpleBehaviourTreeAIController::CurrentUpdateInterval() const {
    return UseHighDetailUpdate() ? engine::Time::deltaTime() : _lowDetailWaitTime;
}

void SimpleBehaviourTreeAIController::OnCountDownStart() {
    if (_isTurnedOff) return;
    // Stops the former loop first, so a repeated event can't leave two loops evaluating the same
    // tree.
    StopRoutine(_loop);
    _loop = StartRoutine(LogicLoop());
}

engine::Routine SimpleBehaviourTreeAIController::LogicLoop() {
    const float lowDetailWait = _lowDetailWaitTime;
    for (;;) {
        const SmartBotController* bot = _botController.get();
        const Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
        if (!racer || !racer->CharacterAlive) co_return;
        // Read before the tree runs, so what the tree does this turn affects the next wait, not
        // this one.
        const bool highDetail = UseHighDetailUpdate();
        UpdateLogic();
        if (highDetail)
            co_await engine::WaitForEndOfFrame{};
        else
            co_await engine::WaitForSeconds(lowDetailWait);
    }
}

void SimpleBehaviourTreeAIController::UpdateLogic() {
    if (_isEnabled && _topNode) _topNode->Evaluate();
}
