#pragma once

#include "platform/behaviour/Composite.h"

namespace engine::behaviour {

// Runs its children in order until one succeeds (Success) or runs (Running, resumed on the next
// tick); fails when every child failed. No children: Failure.
class Selector : public Composite {
public:
    // Made through Make<T>, a Selector (or a subclass keeping its update) is walked by the run
    // itself, as its update would. Task's start hook takes the walk back to the first child.
    static constexpr TaskStatus kChildrenGoOnWith = TaskStatus::Failure;
    using ChildWalk = Selector;

    TaskStatus OnUpdate() override { return RunChildrenWhile(kChildrenGoOnWith); }
    int CurrentChild() const { return WalkPosition(); }
};

}  // namespace engine::behaviour
