#include "platform/behaviour/Task.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <string>

namespace engine::behaviour {

namespace {

// A hook that throws must not stop the tree: log it and carry on.
template <class F>
bool Guard(const Task& task, const char* hook, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Task '") + (task.Name().empty() ? "(unnamed)" : task.Name()) + "' threw in " +
                   hook + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Task '") + (task.Name().empty() ? "(unnamed)" : task.Name()) + "' threw in " +
                   hook);
    }
    return false;
}

}  // namespace

TaskStatus Task::Run() {
    if (status_ != TaskStatus::Running) Begin();
    TaskStatus result = TaskStatus::Failure;
    if (!Guard(*this, "OnUpdate", [&] { result = OnUpdate(); })) result = TaskStatus::Failure;
    if (result == TaskStatus::Running) return result;
    if (result == TaskStatus::Inactive) result = TaskStatus::Failure;
    Finish(result);
    return result;
}

void Task::Begin() {
    if (!awake_) {
        awake_ = true;
        Guard(*this, "OnAwake", [&] { OnAwake(); });
    }
    status_ = TaskStatus::Running;
    if (owner_) owner_->NoteStarted(this);
    Guard(*this, "OnStart", [&] { OnStart(); });
}

void Task::Finish(TaskStatus result) {
    AbortRunningChildren();
    status_ = result;
    if (owner_) owner_->NoteEnded(this);
    Guard(*this, "OnEnd", [&] { OnEnd(); });
}

void Task::Abort() {
    if (status_ != TaskStatus::Running) return;
    AbortRunningChildren();
    status_ = TaskStatus::Inactive;
    if (owner_) owner_->NoteEnded(this);
    Guard(*this, "OnEnd", [&] { OnEnd(); });
}

void Task::AbortRunningChildren() {
    for (int i = 0; i < ChildCount(); ++i)
        if (Task* child = ChildAt(i)) child->Abort();
}

void Task::Bind(BehaviorTree* owner) {
    owner_ = owner;
    for (int i = 0; i < ChildCount(); ++i)
        if (Task* child = ChildAt(i)) child->Bind(owner);
}

void Task::PauseRunning(bool paused) {
    if (status_ != TaskStatus::Running) return;
    Guard(*this, "OnPause", [&] { OnPause(paused); });
    for (int i = 0; i < ChildCount(); ++i)
        if (Task* child = ChildAt(i)) child->PauseRunning(paused);
}

void Task::ResetAll() {
    Guard(*this, "OnReset", [&] { OnReset(); });
    for (int i = 0; i < ChildCount(); ++i)
        if (Task* child = ChildAt(i)) child->ResetAll();
}

}  // namespace engine::behaviour
