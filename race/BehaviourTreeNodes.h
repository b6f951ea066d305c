#pragma once

#include <memory>
#include <vector>

#include "platform/behaviour/Task.h"
#include "platform/behaviour/TaskStatus.h"

class SmartBotController;

namespace Trevant::AI::Scripts::Behaviour_Trees {

enum class NodeState : int { Running = 0, Success = 1, Failure = 2, Inactive = 3 };

// One node of a smart bot's own decision tree; one Evaluate is one decision tick of its subtree.
class Node {
public:
    virtual ~Node() = default;
    virtual NodeState Evaluate() = 0;
    NodeState LastState() const { return _nodeState; }

protected:
    NodeState _nodeState = NodeState::Running;
};

using NodeList = std::vector<std::unique_ptr<Node>>;

// The first child that runs or succeeds decides.
class SelectorNode : public Node {
public:
    explicit SelectorNode(NodeList nodes) : _nodes(std::move(nodes)) {}
    NodeState Evaluate() override;

private:
    NodeList _nodes;
};

// Every child must pass; a running child keeps the whole sequence running.
class SequenceNode : public Node {
public:
    explicit SequenceNode(NodeList nodes) : _nodes(std::move(nodes)) {}
    NodeState Evaluate() override;

private:
    NodeList _nodes;
};

class InverterNode : public Node {
public:
    explicit InverterNode(std::unique_ptr<Node> node) : _node(std::move(node)) {}
    NodeState Evaluate() override;

private:
    std::unique_ptr<Node> _node;
};

NodeState TaskStatusToNodeStatus(engine::behaviour::TaskStatus status);

}  // namespace Trevant::AI::Scripts::Behaviour_Trees

// Runs one bot task as a node. The task is the wrapper's own: it keeps its rolls and timers from
// tick to tick, and is only updated, never started, ended or reset.
template <class T>
class TaskWrapperNode : public Trevant::AI::Scripts::Behaviour_Trees::Node {
public:
    Trevant::AI::Scripts::Behaviour_Trees::NodeState Evaluate() override {
        return Trevant::AI::Scripts::Behaviour_Trees::TaskStatusToNodeStatus(_logic.OnUpdate());
    }
    void SetController(SmartBotController& controller) { _logic.BotController = &controller; }
    const T& Logic() const { return _logic; }

private:
    T _logic;
};
