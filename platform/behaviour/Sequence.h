#pragma once

#include "platform/behaviour/Composite.h"

namespace engine::behaviour {

// Runs its children in order; fails at the first failure, stays Running while a child runs (that
// child resumes on the next tick) and succeeds when every child succeeded. No children: Success.
class Sequence : public Composite {
public:
    // Made through Make<T>, a Sequence (or a subclass keeping its update) is walked by the run
    // itself, as its update would. Task's start hook takes the walk back to the first child.
    static constexpr TaskStatus kChildrenGoOnWith = TaskStatus::Success;
    using ChildWalk = Sequence;

    TaskStatus OnUpdate() override { return RunChildrenWhile(kChildrenGoOnWith); }
    int CurrentChild() const { return WalkPosition(); }
};

}  // namespace engine::behaviour
