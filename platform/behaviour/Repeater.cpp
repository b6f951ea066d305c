#include "platform/behaviour/Repeater.h"

namespace engine::behaviour {

TaskStatus Repeater::OnUpdate() {
    if (ChildCount() == 0) return TaskStatus::Failure;
    // Tested before the child runs, so a count of 0 succeeds without running it.
    if (!repeatForever && executions_ >= count) return TaskStatus::Success;
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Running) return TaskStatus::Running;
    ++executions_;
    // Comes before the count test, so a failure in the last execution still gives Failure.
    if (endOnFailure && status != TaskStatus::Success) return TaskStatus::Failure;
    if (!repeatForever && executions_ >= count) return TaskStatus::Success;
    // The next execution waits for the next tick: with count 2 and a child that finishes at once,
    // the ticks answer Running, then Success.
    return TaskStatus::Running;
}

}  // namespace engine::behaviour
