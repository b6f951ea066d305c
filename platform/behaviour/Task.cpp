#include "platform/behaviour/Task.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <string>

namespace engine::behaviour {

namespace {

// Called from a catch block: rethrows the exception in hand to log what it says.
[[gnu::cold, gnu::noinline]] void LogThrow(const Task& task, const char* hook) {
    const std::string who = std::string("Task '") + (task.Name().empty() ? "(unnamed)" : task.Name()) + "' threw in " +
                            hook;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(who + ": " + e.what());
    } catch (...) {
        Log::Error(who);
    }
}

// A hook that throws must not stop the tree: log it and carry on. Inlined, so a hook that does
// not throw costs its call alone.
template <class F>
[[gnu::always_inline]] inline bool Guard(const Task& task, const char* hook, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        LogThrow(task, hook);
    }
    return false;
}

}  // namespace

[[gnu::cold, gnu::noinline]] void Task::Awake() {
    awake_ = true;
    Guard(*this, "OnAwake", [&] { OnAwake(); });
}

// Begin and Finish are inline in Run: in a tree that completes at each tick (the usual case) every
// task it reaches begins and ends at every tick, and their own frames cost more than their work.
[[gnu::always_inline]] inline void Task::Begin() {
    if (!awake_) Awake();
    status_ = TaskStatus::Running;
    if (parent_) ++parent_->runningChildren_;
    if (owner_) owner_->NoteStarted(*this);
    if (callsOnStart_) Guard(*this, "OnStart", [&] { OnStart(); });
}

// Ends an execution, finished (a result) or aborted (Inactive).
[[gnu::always_inline]] inline void Task::Finish(TaskStatus result) {
    if (runningChildren_ > 0) AbortRunningChildren();
    status_ = result;
    if (parent_) --parent_->runningChildren_;
    if (callsOnEnd_) Guard(*this, "OnEnd", [&] { OnEnd(); });
}

TaskStatus Task::Run() {
    if (status_ != TaskStatus::Running) Begin();
    TaskStatus result = TaskStatus::Failure;
    if (!Guard(*this, "OnUpdate", [&] { result = OnUpdate(); })) result = TaskStatus::Failure;
    if (result == TaskStatus::Running) return result;
    if (result == TaskStatus::Inactive) result = TaskStatus::Failure;
    Finish(result);
    return result;
}

void Task::Abort() {
    if (status_ == TaskStatus::Running) Finish(TaskStatus::Inactive);
}

void Task::AbortRunningChildren() {
    // By index: a hook may add children on the way.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Abort();
}

void Task::CollectRunning(std::vector<Task*>& out) {
    if (status_ == TaskStatus::Running) out.push_back(this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CollectRunning(out);
}

void Task::Bind(BehaviorTree* owner) {
    owner_ = owner;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Bind(owner);
}

void Task::PauseRunning(bool paused) {
    if (status_ != TaskStatus::Running) return;
    Guard(*this, "OnPause", [&] { OnPause(paused); });
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PauseRunning(paused);
}

void Task::ResetAll() {
    Guard(*this, "OnReset", [&] { OnReset(); });
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ResetAll();
}

}  // namespace engine::behaviour
