/*
 * Runs the children side by side within one tick and keeps each one's last status in results_, so
 * a child that succeeded is not started again during the same execution.
 */
#include "platform/behaviour/Parallel.h"

namespace engine::behaviour {

void Parallel::OnStart() { results_.assign(static_cast<std::size_t>(ChildCount()), TaskStatus::Inactive); }

TaskStatus Parallel::OnUpdate() {
    // Children added since the last tick get an Inactive slot, which the loop below treats as
    // still to run.
    if (results_.size() != static_cast<std::size_t>(ChildCount()))
        results_.resize(static_cast<std::size_t>(ChildCount()), TaskStatus::Inactive);
    bool running = false;
    for (int i = 0; i < ChildCount(); ++i) {
        TaskStatus& result = results_[static_cast<std::size_t>(i)];
        if (result == TaskStatus::Success) continue;
        result = RunChild(i);
        if (result == TaskStatus::Running) {
            running = true;
        } else if (result != TaskStatus::Success) {
            // Children after the failing one are not run in this tick.
            return TaskStatus::Failure;  // finishing aborts the children still running
        }
    }
    return running ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine::behaviour
