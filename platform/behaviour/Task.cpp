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

// Begin and Finish are inline in the run and the walk: in a tree that completes at each tick (the
// usual case) every task it reaches begins and ends at every tick, and their own frames cost more
// than their work.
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

// A task's own update (not a walk), guarded; Inactive counts as Failure. The answer is returned
// rather than written through a guard's capture, so it stays in a register.
[[gnu::always_inline]] inline TaskStatus Task::Update() {
    TaskStatus result;
    try {
        result = OnUpdate();
    } catch (...) {
        LogThrow(*this, "OnUpdate");
        return TaskStatus::Failure;
    }
    return result == TaskStatus::Inactive ? TaskStatus::Failure : result;
}

TaskStatus Task::Run() {
    if (status_ != TaskStatus::Running) Begin(parent_);
    const TaskStatus result = goOnWith_ != TaskStatus::Inactive ? WalkChildren(goOnWith_) : Update();
    if (result != TaskStatus::Running) Finish(parent_, result);
    return result;
}

TaskStatus Task::WalkChildren(TaskStatus goOn) {
    // The walks below (children that are walks made by Make<T>) are taken in this loop too, without
    // a call or a frame for each: down to the child a walk runs, back up through the walks its
    // answer ends. A child's parent is the task walking it. By index: a hook may add children on
    // the way.
    const TaskStatus walkGoOn = goOn;
    Task* task = this;
    for (;;) {
        // `task` runs a walk answering `goOn`: its next child, or the walk's answer.
        TaskStatus result = goOn;
        // The position as a count of pointers past the first: no size worked out at each child.
        const auto* at = task->children_.data() + task->walkAt_;
        if (at < task->children_.data() + task->children_.size()) {
            Task* const child = at->get();
            if (child->status_ != TaskStatus::Running) child->Begin(task);
            if (child->goOnWith_ != TaskStatus::Inactive) {
                task = child;
                goOn = child->goOnWith_;
                continue;
            }
            result = child->Update();
            if (result != TaskStatus::Running) child->Finish(task, result);
            if (result == goOn) {
                ++task->walkAt_;
                continue;
            }
        }
        // The walk of `task` answers `result`: up through the walks that answer ends.
        for (;;) {
            if (task == this) return result;
            Task* const parent = task->parent_;
            if (result != TaskStatus::Running) task->Finish(parent, result);
            task = parent;
            goOn = task == this ? walkGoOn : task->goOnWith_;
            if (result == goOn) break;
        }
        ++task->walkAt_;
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
