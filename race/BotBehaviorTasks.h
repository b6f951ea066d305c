#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/behaviour/Action.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/TaskStatus.h"
#include "platform/runtime/Ref.h"
#include "race/BehaviorUtils.h"
#include "race/SmartBotBehaviorProfile.h"

class SmartBotController;

namespace engine::behaviour {
class BehaviorTree;
}  // namespace engine::behaviour

namespace Trevant::Features::ImprovedBots::Behavior {

using engine::behaviour::TaskStatus;
using Trevant::Features::SmartBots::SmartBotBehaviorProfile;

using BotVariableCache = BehaviorUtils::VariableCache<SmartBotController>;

// The bot a task drives: its own property, else the "SmartBotController" variable of its tree
// (kept in `cache` between ticks). Inline: every bot task asks at every tick.
inline SmartBotController* FindBot(const engine::Ref<SmartBotController>& property,
                                   const engine::behaviour::Task& task, BotVariableCache& cache) {
    if (SmartBotController* bot = property.get()) return bot;
    return BehaviorUtils::GetBehaviourVariable<SmartBotController>(task.Owner(), "SmartBotController", cache);
}

template <class Base>
class BotTask : public Base {
public:
    engine::Ref<SmartBotController> BotController;

protected:
    SmartBotController* Bot() { return FindBot(BotController, *this, _botVariable); }
    // The tree's bot alone, whatever the property says.
    SmartBotController* TreeBot() { return FindBot(nullptr, *this, _botVariable); }

private:
    BotVariableCache _botVariable;
};

// A condition whose rolled answer holds for a reaction time of game time.
class ReactionBasedConditional : public BotTask<engine::behaviour::Conditional> {
public:
    void OnReset() override;

protected:
    TaskStatus GetReactionResult(const SmartBotBehaviorProfile& behaviorProfile, float conditionChance);
    // The roll on one chance of the bot's temperament; Failure without bot or temperament.
    TaskStatus RollOn(float SmartBotBehaviorProfile::*chance);

    TaskStatus _result = TaskStatus::Failure;
    float _nextReactionTime = 0.0f;
};

template <float SmartBotBehaviorProfile::*Chance>
class ChanceConditional : public ReactionBasedConditional {
public:
    TaskStatus OnUpdate() override { return RollOn(Chance); }
};

class IsGrounded final : public BotTask<engine::behaviour::Conditional> {
public:
    TaskStatus OnUpdate() override;
};
class IsOpponentWithinSight final : public BotTask<engine::behaviour::Conditional> {
public:
    TaskStatus OnUpdate() override;
};
class IsObstacleWithinSight final : public BotTask<engine::behaviour::Conditional> {
public:
    TaskStatus OnUpdate() override;
};
class IsAbleToAttackOpponent final : public ChanceConditional<&SmartBotBehaviorProfile::BumpChance> {};
class IsAbleToKillOpponent final : public ChanceConditional<&SmartBotBehaviorProfile::KillChance> {};
class IsAbleToAvoidOpponent final : public ChanceConditional<&SmartBotBehaviorProfile::AvoidPlayerChance> {};
class IsAbleToAvoidObstacle final : public ChanceConditional<&SmartBotBehaviorProfile::AvoidObstaclesChance> {};
class IsAbleToMove final : public ChanceConditional<&SmartBotBehaviorProfile::MoveChance> {};
class IsAbleToMoveInAir final : public ChanceConditional<&SmartBotBehaviorProfile::MoveChance> {};
class IsAbleToJump final : public ReactionBasedConditional {
public:
    TaskStatus OnUpdate() override;
};
class IsAbleToLand final : public ReactionBasedConditional {
public:
    TaskStatus OnUpdate() override;
};
// Whether the bot can follow the player into the jump the player is making.
class IsAbleToJumpWithPlayer final : public ReactionBasedConditional {
public:
    TaskStatus OnUpdate() override;
};

class AttackOpponent final : public BotTask<engine::behaviour::Action> {
public:
    static constexpr float ActivationDistance = 75.0f;
    TaskStatus OnUpdate() override;
};
class KillOpponent final : public BotTask<engine::behaviour::Action> {
public:
    static constexpr float ActivationDistance = 60.0f;
    TaskStatus OnUpdate() override;
};
class AvoidOpponent final : public BotTask<engine::behaviour::Action> {
public:
    static constexpr float ActivationDistance = 45.0f;
    TaskStatus OnUpdate() override;
};
class AvoidObstacle final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;
};
class Jump final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;
};
class Land final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;
};
class Move final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;

private:
    int _result = 0;
    float _speedMultiplier = 1.0f;
    float _nextReactionTime = 0.0f;
};
class MoveInAir final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;

private:
    int _result = 1;
    float _nextReactionTime = 0.0f;
};
class JumpWithPlayer final : public BotTask<engine::behaviour::Action> {
public:
    TaskStatus OnUpdate() override;
};

// Makes every task above known to the data-built trees by its class name.
void RegisterBotBehaviorTasks();

// The smart bot's data-built tree: the same nodes as the game's own fixed tree.
inline constexpr std::string_view BotBehaviorTreeFile = "bots/SmartBotBehaviorTree.json";
// That file's text; nothing (logged) when it is not in the data folder.
std::optional<std::string> ReadBotBehaviorTree();
// Sets `tree` up from that file, the tasks registered first; false (logged) when it cannot.
bool LoadBotBehaviorTree(engine::behaviour::BehaviorTree& tree);
// The same from a description already read from it.
bool LoadBotBehaviorTree(engine::behaviour::BehaviorTree& tree, std::string_view description);

}  // namespace Trevant::Features::ImprovedBots::Behavior
