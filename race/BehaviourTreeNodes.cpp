/*
 * Combines child results into one state per tick and stores it in `_nodeState`. The list nodes do
 * not remember which child was running: each tick starts again from the first.
 */
#include "race/BehaviourTreeNodes.h"

namespace Trevant::AI::Scripts::Behaviour_Trees {

NodeState SelectorNode::Evaluate() {
    for (const auto& node : _nodes) {
        const NodeState state = node ? node->Evaluate() : NodeState::Failure;
        if (state == NodeState::Running || state == NodeState::Success) return _nodeState = state;
    }
    // Also the result of an empty list, where a sequence gives Success.
    return _nodeState = NodeState::Failure;
}

NodeState SequenceNode::Evaluate() {
    bool anyRunning = false;
    for (const auto& node : _nodes) {
        const NodeState state = node ? node->Evaluate() : NodeState::Failure;
        if (state == NodeState::Failure) return _nodeState = NodeState::Failure;
        // No return here: later children still run in this tick, and a failure among them wins, so
        // Running, Success, Failure gives Failure. `Inactive` counts as passed.
        if (state == NodeState::Running) anyRunning = true;
    }
    return _nodeState = anyRunning ? NodeState::Running : NodeState::Success;
}

NodeState InverterNode::Evaluate() {
    switch (_node ? _node->Evaluate() : NodeState::Inactive) {
        case NodeState::Running: return _nodeState = NodeState::Running;
        case NodeState::Success: return _nodeState = NodeState::Failure;
        case NodeState::Failure: return _nodeState = NodeState::Success;
        // `Inactive`, or no child, keeps the last state, which is Running before the first result.
        default: return _nodeState;
    }
}

NodeState TaskStatusToNodeStatus(engine::behaviour::TaskStatus status) {
    using engine::behaviour::TaskStatus;
    switch (status) {
        case TaskStatus::Failure: return NodeState::Failure;
        case TaskStatus::Success: return NodeState::Success;
        case TaskStatus::Running: return NodeState::Running;
        default: return NodeState::Inactive;
    }
}

}  // namespace Trevant::AI::Scripts::Behaviour_Trees
