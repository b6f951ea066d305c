#pragma once

#include "platform/behaviour/TaskStatus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::behaviour {

class BehaviorTree;
class ParentTask;

// Base of every node of a behaviour tree. The hooks are public so a task can also be driven on its
// own, outside any tree (its owner is then null).
class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Once, before the task first runs inside a tree.
    virtual void OnAwake() {}
    // Each time the task begins a new execution. This one also takes a walk of the children
    // (ParentTask::RunChildrenWhile) back to the first child; a task's own hook decides for it.
    virtual void OnStart() { walkAt_ = 0; }
    // Once per tick while the task runs; Running keeps it going into the next tick.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    // When an execution ends: finished, or stopped by its parent or its tree.
    virtual void OnEnd() {}
    // When the tree pauses (true) or resumes (false) with this task running.
    virtual void OnPause(bool paused) { (void)paused; }
    // Back to the task's initial values; asked for by the tree's ResetTasks.
    virtual void OnReset() {}

    // A new task of type T. Its runs skip the start and end hooks that T leaves as Task's own
    // (empty) ones, which most leaves do; a task made otherwise has every hook called.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        static_assert(std::is_base_of_v<Task, T>);
        auto task = std::make_unique<T>(std::forward<Args>(args)...);
        // A hook out of reach here counts as overridden.
        if constexpr (requires { &T::OnStart; }) task->Task::callsOnStart_ = !IsTaskHook<decltype(&T::OnStart)>;
        if constexpr (requires { &T::OnEnd; }) task->Task::callsOnEnd_ = !IsTaskHook<decltype(&T::OnEnd)>;
        // A composite whose update is the walk of the children as its class wrote it has the walk
        // run directly, without the virtual call.
        if constexpr (requires { T::kChildrenGoOnWith; }) {
            if constexpr (std::is_same_v<decltype(&T::OnUpdate), TaskStatus (T::ChildWalk::*)()>)
                task->Task::goOnWith_ = T::kChildrenGoOnWith;
        }
        return task;
    }

    // Runs one tick: starts a new execution unless one is running, updates, and ends it when the
    // update finished. Composites and decorators run their children through this.
    TaskStatus Run();
    // Ends a running execution without a result (status Inactive), children first.
    void Abort();

    TaskStatus Status() const { return status_; }
    bool IsRunning() const { return status_ == TaskStatus::Running; }
    BehaviorTree* Owner() const { return owner_; }
    Task* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Composites and decorators report their children (ParentTask adds them); leaves have none.
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    Task* ChildAt(int index) const {
        return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
    }

private:
    friend class BehaviorTree;

    // Whether a hook named through a class is Task's own: through a class that does not override
    // it, a member function keeps Task as its class.
    template <class Hook>
    static constexpr bool IsTaskHook = std::is_same_v<Hook, void (Task::*)()>;

    friend class ParentTask;

    void Awake();
    void Begin(Task* parent);
    void BeginHooked(Task* parent);
    void Finish(Task* parent, TaskStatus result);
    TaskStatus Update();
    // Runs the children from the walk's position on while each answers `goOn`: the first other
    // answer (Running, or the one that ends the walk), or `goOn` once the last child gave it.
    TaskStatus WalkChildren(TaskStatus goOn);
    void AbortRunningChildren();
    void CollectRunning(std::vector<Task*>& out);
    void Bind(BehaviorTree* owner);  // sets the owner below this task and awakes each task once
    void PauseRunning(bool paused);
    void ResetAll();

    BehaviorTree* owner_ = nullptr;
    Task* parent_ = nullptr;
    TaskStatus status_ = TaskStatus::Inactive;
    bool awake_ = false;
    // Awake, and no start hook to call: the start that almost every run of a tree makes.
    bool plainStart_ = false;
    // The count of starts in every tree at this task's last start, which orders the running tasks.
    std::uint64_t started_ = 0;
    bool callsOnStart_ = true;
    bool callsOnEnd_ = true;
    // Children whose status is Running: ending a task looks for running children only when some
    // are, which is seldom (a task usually ends after its children did).
    int runningChildren_ = 0;
    // The child a walk of the children (Selector, Sequence) runs next.
    int walkAt_ = 0;
    // Not Inactive for a walk of the children made by Make<T> with its own update, which the run
    // then walks itself: no virtual call for a composite at every tick.
    TaskStatus goOnWith_ = TaskStatus::Inactive;
    std::string name_;
    // Kept here rather than in ParentTask so that every tick's walks (ending a task aborts its
    // running children) read them without a virtual call; never holds null.
    std::vector<std::unique_ptr<Task>> children_;
};

}  // namespace engine::behaviour
