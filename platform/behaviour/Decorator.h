#pragma once

#include "platform/behaviour/ParentTask.h"

namespace engine::behaviour {

// Base of tasks with one child that shape its result. The base passes the child's status on;
// a custom decorator overrides OnUpdate and runs the child through RunChild().
class Decorator : public ParentTask {
public:
    int MaxChildren() const override { return 1; }
    TaskStatus OnUpdate() override;

protected:
    using ParentTask::RunChild;
    TaskStatus RunChild() { return RunChild(0); }
};

}  // namespace engine::behaviour
