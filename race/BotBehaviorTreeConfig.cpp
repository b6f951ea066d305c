/*
 * Assembles the decision tree of a smart bot from task nodes bound to one controller and nested in
 * sequences and selectors. Ownership of each node moves into its parent, so the caller of
 * GetTopNode gets one root holding the whole tree.
 */
#include "race/BotBehaviorTreeConfig.h"

#include "race/BotBehaviorTasks.h"
#include "race/SmartBotController.h"

namespace Trevant::Features::SmartBots {

namespace {
using namespace AI::Scripts::Behaviour_Trees;
namespace tasks = ImprovedBots::Behavior;

// Unique pointers can only be moved, so they are pushed one at a time, in argument order; a braced
// initializer list would need copies.
template <class... Nodes>
NodeList List(Nodes... nodes) {
    NodeList list;
    (list.push_back(std::move(nodes)), ...);
    return list;
}

template <class... Nodes>
std::unique_ptr<Node> Sequence(Nodes... nodes) {
    return std::make_unique<SequenceNode>(List(std::move(nodes)...));
}

template <class... Nodes>
std::unique_ptr<Node> Selector(Nodes... nodes) {
    return std::make_unique<SelectorNode>(List(std::move(nodes)...));
}
// A new task of type T bound to the bot.
template <class T>
std::unique_ptr<Node> Wrap(SmartBotController& controller) {
    auto node = std::make_unique<TaskWrapperNode<T>>();
    node->SetController(controller);
    return node;
}
}  // namespace

std::unique_ptr<Node> BotBehaviorTreeConfig::GetTopNode(SmartBotController& c) {
    using namespace tasks;
    // The order of children is the priority: attacking comes before avoiding, and inside the
    // attack a failed kill branch falls back to AttackOpponent.
    auto opponent = Sequence(
        Wrap<IsOpponentWithinSight>(c),
        Selector(Sequence(Wrap<IsAbleToAttackOpponent>(c),
                          Selector(Sequence(Wrap<IsAbleToKillOpponent>(c), Wrap<KillOpponent>(c)), Wrap<AttackOpponent>(c))),
                 Sequence(Wrap<IsAbleToAvoidOpponent>(c), Wrap<AvoidOpponent>(c))));
    auto ground = Sequence(
        Wrap<IsGrounded>(c),
        Selector(std::move(opponent),
                 Sequence(Wrap<IsObstacleWithinSight>(c), Wrap<IsAbleToAvoidObstacle>(c), Wrap<AvoidObstacle>(c)),
                 Sequence(Wrap<IsAbleToJump>(c), Wrap<Jump>(c)), Sequence(Wrap<IsAbleToMove>(c), Wrap<Move>(c))));
    // The ground branch opens with IsGrounded, so landing and air movement get their turn when it
    // fails.
    return Selector(std::move(ground), Sequence(Wrap<IsAbleToLand>(c), Wrap<Land>(c)),
                    Sequence(Wrap<IsAbleToMoveInAir>(c), Wrap<MoveInAir>(c)));
}

}  // namespace Trevant::Features::SmartBots
