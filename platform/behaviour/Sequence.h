#pragma once

#include "platform/behaviour/Composite.h"

namespace engine::behaviour {

// Runs its children in order; fails at the first failure, stays Running while a child runs (that
// child resumes on the next tick) and succeeds when every child succeeded. No children: Success.
class Sequence : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;
    int CurrentChild() const { return current_; }

private:
    int current_ = 0;
};

}  // namespace engine::behaviour
