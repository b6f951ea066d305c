/*
 * Passes a smart bot's control calls on to a behaviour tree; the calls that need the tree do
 * nothing, or give an empty answer, once it is gone. `Init` comes first: it fills and binds the
 * tree and leaves it stopped until `EnableBehavior`.
 */
#include "race/BehaviorTreeAIController.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Time.h"
#include "race/BotBehaviorTasks.h"
#include "race/SmartBotController.h"

void BehaviorTreeAIController::Init(SmartBotController& controller) {
    engine::behaviour::BehaviorTree* tree = _behaviorTree.get();
    if (!tree) return;
    if (!tree->root()) {
        namespace behavior = Trevant::Features::ImprovedBots::Behavior;
        if (_treeDescription)
            behavior::LoadBotBehaviorTree(*tree, *_treeDescription);
        else
            behavior::LoadBotBehaviorTree(*tree);
    }
    // Set for a tree that kept its own root too, so either kind can reach the bot by this name.
    tree->SetVariable("SmartBotController", engine::Ref<engine::Component>(&controller));
    tree->DisableBehavior();
}

void BehaviorTreeAIController::EnableBehavior() {
    if (auto* tree = _behaviorTree.get()) tree->EnableBehavior();
}

void BehaviorTreeAIController::DisableBehavior() {
    if (auto* tree = _behaviorTree.get()) tree->DisableBehavior();
}

std::string BehaviorTreeAIController::ExecutionStatus() const {
    const auto* tree = _behaviorTree.get();
    return tree ? std::string(tree->executionStatusName()) : std::string();
}

// One decision step lasts one frame here.
float BehaviorTreeAIController::CurrentUpdateInterval() const { return engine::Time::deltaTime(); }

const std::vector<engine::behaviour::Task*>* BehaviorTreeAIController::GetActiveTasks() const {
    const auto* tree = _behaviorTree.get();
    // Points at the tree's own list, so it must not be kept past the tree's life.
    return tree ? &tree->GetActiveTasks() : nullptr;
}

void BehaviorTreeAIController::TurnOff() {
    DisableBehavior();
    if (auto* tree = _behaviorTree.get()) tree->SetEnabled(false);
}
