/*
 * Runs a tree of tasks for a component and tracks whether it is enabled, paused or completed.
 * Update calls Tick while the behaviour is enabled, and Tick runs the root and stores its status.
 * Stop, shared by the disabling and replacing paths, aborts the tasks and clears the completion
 * state.
 */
#include "platform/behaviour/BehaviorTree.h"

#include <algorithm>

namespace engine::behaviour {

namespace {
// Shared by all trees and raised before use, so stamps start at 1 and 0 means a tree has had no
// variable set.
std::uint64_t lastVariablesStamp = 0;
}  // namespace

BehaviorTree::~BehaviorTree() {
    // The tasks are going away with the tree; keep their back-pointers from reaching it.
    if (root_) root_->Bind(nullptr);
}

void BehaviorTree::Awake() {
    awoken_ = true;
    if (startWhenEnabled) behaviorEnabled_ = true;
}

Task* BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
    // Stops first, so running tasks are aborted while they are still bound to this tree.
    Stop();
    if (root_) root_->Bind(nullptr);
    root_ = std::move(root);
    if (root_) {
        root_->parent_ = nullptr;
        root_->Bind(this);
    }
    completed_ = false;
    executionStatus_ = TaskStatus::Inactive;
    return root_.get();
}

void BehaviorTree::SetVariable(std::string_view name, SharedVariable::Value value) {
    variablesStamp_ = ++lastVariablesStamp;
    for (SharedVariable& v : variables_) {
        if (v.name() == name) {
            v.SetValue(std::move(value));
            return;
        }
    }
    variables_.emplace_back(std::string(name), std::move(value));
}

const SharedVariable* BehaviorTree::GetVariable(std::string_view name) const {
    for (const SharedVariable& v : variables_)
        if (v.name() == name) return &v;
    return nullptr;
}

void BehaviorTree::EnableBehavior() {
    if (paused_) {
        paused_ = false;
        behaviorEnabled_ = true;
        if (root_) root_->PauseRunning(false);
        return;
    }
    // Only a change from disabled to enabled clears completion; enabling an already enabled tree
    // does not rerun a finished one.
    if (!behaviorEnabled_) completed_ = false;
    behaviorEnabled_ = true;
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!behaviorEnabled_ && !paused_) return;
    if (pause) {
        // With nothing running there is nothing to keep, so the tree is just disabled, and
        // enabling it later starts at the root.
        if (!paused_ && root_ && root_->IsRunning()) {
            paused_ = true;
            root_->PauseRunning(true);
        }
        behaviorEnabled_ = false;
        return;
    }
    paused_ = false;
    behaviorEnabled_ = false;
    Stop();
}

void BehaviorTree::Stop() {
    if (root_) root_->Abort();
    executionStatus_ = TaskStatus::Inactive;
    completed_ = false;
}

void BehaviorTree::Tick() {
    if (!root_ || paused_) return;
    // Completion is cleared on the following tick, so the final status stays readable in between.
    // If tick 5 ends in Success without restart, later calls return here and the count stays at 5.
    if (completed_) {
        if (!restartWhenComplete) return;
        completed_ = false;
    }
    ++ticks_;
    executionStatus_ = root_->Run();
    if (executionStatus_ != TaskStatus::Running) completed_ = true;
}

void BehaviorTree::ResetTasks() {
    if (root_) root_->ResetAll();
}

void BehaviorTree::Update() {
    if (behaviorEnabled_) Tick();
}

void BehaviorTree::OnDisable() {
    // The behaviour flag stays: the tree starts over when the component is enabled again.
    if (!paused_) Stop();
}

void BehaviorTree::OnDestroy() { Stop(); }

const std::vector<Task*>& BehaviorTree::GetActiveTasks() const {
    // The returned list is one reused buffer, so the next call overwrites it.
    activeTasks_.clear();
    if (root_) root_->CollectRunning(activeTasks_);
    std::stable_sort(activeTasks_.begin(), activeTasks_.end(),
                     [](const Task* a, const Task* b) { return a->started_ < b->started_; });
    return activeTasks_;
}

}  // namespace engine::behaviour
