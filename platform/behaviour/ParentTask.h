#pragma once

#include "platform/behaviour/Task.h"

#include <memory>
#include <utility>

namespace engine::behaviour {

// A task that owns child tasks: the base of composites and decorators.
class ParentTask : public Task {
public:
    // Most children a parent accepts (a decorator takes one).
    virtual int MaxChildren() const { return 1 << 30; }

    // Takes ownership of the child; null, or one past MaxChildren, is refused (logged) and
    // returns null.
    Task* AddChild(std::unique_ptr<Task> child);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = Task::Make<T>(std::forward<Args>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }

protected:
    // Runs child i for this tick (Failure for an index out of range).
    TaskStatus RunChild(int index) {
        Task* child = ChildAt(index);
        return child ? child->Run() : TaskStatus::Failure;
    }
    // For a composite that runs its children in order while each answers `goOn`: runs them from
    // the walk's position (the first child after Task's start hook), returns the first other
    // answer (Running, or the one that ends the walk), or `goOn` once the last child gave it.
    TaskStatus RunChildrenWhile(TaskStatus goOn) { return WalkChildren(goOn); }
    int WalkPosition() const { return walkAt_; }
};

}  // namespace engine::behaviour
