#pragma once

#include "platform/behaviour/Composite.h"

namespace engine::behaviour {

// Runs its children in order until one succeeds (Success) or runs (Running, resumed on the next
// tick); fails when every child failed. No children: Failure.
class Selector : public Composite {
public:
    // Made through Make<T>, a Selector (or a subclass keeping these two hooks) is walked by the run
    // itself, as these hooks would.
    static constexpr TaskStatus kChildrenGoOnWith = TaskStatus::Failure;
    using ChildWalk = Selector;

    void OnStart() override { RestartWalk(); }
    TaskStatus OnUpdate() override { return RunChildrenWhile(kChildrenGoOnWith); }
    int CurrentChild() const { return WalkPosition(); }
};

}  // namespace engine::behaviour
