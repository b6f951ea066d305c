#pragma once

#include "platform/behaviour/Composite.h"

namespace engine::behaviour {

// Runs its children in order until one succeeds (Success) or runs (Running, resumed on the next
// tick); fails when every child failed. No children: Failure.
class Selector : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;
    int CurrentChild() const { return current_; }

private:
    int current_ = 0;
};

}  // namespace engine::behaviour
