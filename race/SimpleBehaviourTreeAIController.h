/*
 * Declares a decision maker that owns its tree and evaluates it from a routine. Two flags steer
 * it: one switches evaluation on and off, the other bars the loop from starting.
 */
#pragma once

#include <memory>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "race/BehaviourTreeNodes.h"
#include "race/BotAIController.h"

namespace Trevant::Features::SmartBots {
class BehaviourTreeConfig;
}  // namespace Trevant::Features::SmartBots

// Ticks the game's own tree: every frame while the bot is near the player or on screen, at a
// slower interval otherwise.
class SimpleBehaviourTreeAIController : public BotAIController {
public:
    // Used when the configured interval isn't above 0.
    float _fallbackLowDetailWaitTime = 0.2f;
    engine::Ref<Trevant::Features::SmartBots::BehaviourTreeConfig> _aiConfig;

    void Init(SmartBotController& controller) override;
    void EnableBehavior() override { _isEnabled = true; }
    void DisableBehavior() override { _isEnabled = false; }
    // Empty, like the null task list below: this tree has no packaged tasks to report.
    std::string ExecutionStatus() const override { return {}; }
    float CurrentUpdateInterval() const override;
    const std::vector<engine::behaviour::Task*>* GetActiveTasks() const override { return nullptr; }
    void TurnOff() override;

    bool UseHighDetailUpdate() const;
    bool IsEnabled() const { return _isEnabled; }
    float LowDetailWaitTime() const { return _lowDetailWaitTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCountDownStart();
    engine::Routine LogicLoop();
    void UpdateLogic();

    bool _isEnabled = false;
    // Built in Init and null without a config; UpdateLogic then does nothing.
    std::unique_ptr<Trevant::AI::Scripts::Behaviour_Trees::Node> _topNode;
    engine::Ref<SmartBotController> _botController;
    engine::RoutineHandle _loop;
    // Set by TurnOff and not cleared again in this class.
    bool _isTurnedOff = false;
    float _lowDetailWaitTime = 0.2f;
};
