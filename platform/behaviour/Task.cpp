#include "platform/behaviour/Task.h"

#include "platform/runtime/Log.h"

#include <exception>
#include <string>

namespace engine::behaviour {

namespace {

// One count for every tree: its order is all the running tasks' listing needs, and the run
// need not reach the tree for it.
std::uint64_t lastStart = 0;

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
    plainStart_ = !callsOnStart_;
    Guard(*this, "OnAwake", [&] { OnAwake(); });
}

// Begin and Finish are inline in Run: in a tree that completes at each tick (the usual case) every
// task it reaches begins and ends at every tick, and their own frames cost more than their work.
[[gnu::always_inline]] inline void Task::Begin(Task* parent) {
    if (!plainStart_) {
        BeginHooked(parent);
        return;
    }
    status_ = TaskStatus::Running;
    if (parent) ++parent->runningChildren_;
    started_ = ++lastStart;
    walkAt_ = 0;  // what Task's own start hook does
}

[[gnu::noinline]] void Task::BeginHooked(Task* parent) {
    if (!awake_) Awake();
    status_ = TaskStatus::Running;
    if (parent) ++parent->runningChildren_;
    started_ = ++lastStart;
    if (callsOnStart_)
        Guard(*this, "OnStart", [&] { OnStart(); });
    else
        walkAt_ = 0;
}

// Ends an execution, finished (a result) or aborted (Inactive).
[[gnu::always_inline]] inline void Task::Finish(Task* parent, TaskStatus result) {
    if (runningChildren_ > 0) AbortRunningChildren();
    status_ = result;
    if (parent) --parent->runningChildren_;
    if (callsOnEnd_) Guard(*this, "OnEnd", [&] { OnEnd(); });
}

// Inline in the walk of the children too, where the parent is known.
[[gnu::always_inline]] inline TaskStatus Task::RunUnder(Task* parent) {
    if (status_ != TaskStatus::Running) Begin(parent);
    TaskStatus result = TaskStatus::Failure;
    const TaskStatus goOn = goOnWith_;
    if (!Guard(*this, "OnUpdate", [&] { result = goOn != TaskStatus::Inactive ? WalkChildren(goOn) : OnUpdate(); }))
        result = TaskStatus::Failure;
    if (result == TaskStatus::Running) return result;
    if (result == TaskStatus::Inactive) result = TaskStatus::Failure;
    Finish(parent, result);
    return result;
}

TaskStatus Task::Run() { return RunUnder(parent_); }

TaskStatus Task::WalkChildren(TaskStatus goOn) {
    // A run answers Success, Failure or Running. By index: a hook may add children on the way.
    for (;;) {
        // The position as a count of pointers past the first: no size worked out at each child.
        const auto at = static_cast<std::size_t>(walkAt_);
        if (children_.data() + at >= children_.data() + children_.size()) return goOn;
        const TaskStatus status = children_[at]->RunUnder(this);
        if (status != goOn) return status;
        ++walkAt_;
    }
}

void Task::Abort() {
    if (status_ == TaskStatus::Running) Finish(parent_, TaskStatus::Inactive);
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
