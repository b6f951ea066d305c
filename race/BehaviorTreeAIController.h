#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Ref.h"
#include "race/BotAIController.h"

namespace engine::behaviour {
class BehaviorTree;
}  // namespace engine::behaviour

// Drives a data-built tree of the behaviour package; a tree without a root takes the smart bot's
// shipped tree, from the description handed over or else read from its file.
class BehaviorTreeAIController : public BotAIController {
public:
    engine::Ref<engine::behaviour::BehaviorTree> _behaviorTree;
    // The shipped tree's text, read once by whoever builds the bots and shared by all of them.
    std::shared_ptr<const std::string> _treeDescription;

    void Init(SmartBotController& controller) override;
    void EnableBehavior() override;
    void DisableBehavior() override;
    std::string ExecutionStatus() const override;
    float CurrentUpdateInterval() const override;
    const std::vector<engine::behaviour::Task*>* GetActiveTasks() const override;
    void TurnOff() override;
};
