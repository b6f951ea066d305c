#pragma once

#include "platform/runtime/Ref.h"
#include "race/BotAIController.h"

namespace engine::behaviour {
class BehaviorTree;
}  // namespace engine::behaviour

// Drives a data-built tree of the behaviour package; a tree without a root takes the smart bot's
// shipped tree.
class BehaviorTreeAIController : public BotAIController {
public:
    engine::Ref<engine::behaviour::BehaviorTree> _behaviorTree;

    void Init(SmartBotController& controller) override;
    void EnableBehavior() override;
    void DisableBehavior() override;
    std::string ExecutionStatus() const override;
    float CurrentUpdateInterval() const override;
    const std::vector<engine::behaviour::Task*>* GetActiveTasks() const override;
    void TurnOff() override;
};
