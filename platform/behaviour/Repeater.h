#pragma once

#include "platform/behaviour/Decorator.h"

namespace engine::behaviour {

// Runs its child again and again, one child execution at most per tick: `count` times (then
// Success), or forever when `repeatForever` is set. With `endOnFailure` a failing child ends the
// repeater with Failure.
class Repeater : public Decorator {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    void OnStart() override { executions_ = 0; }
    TaskStatus OnUpdate() override;
    int Executions() const { return executions_; }

private:
    int executions_ = 0;
};

}  // namespace engine::behaviour
