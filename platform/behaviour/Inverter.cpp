/*
 * Swaps the child's finished result; without a child it answers Success, because RunChild reports
 * Failure for the missing one.
 */
#include "platform/behaviour/Inverter.h"

namespace engine::behaviour {

TaskStatus Inverter::OnUpdate() {
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Running) return TaskStatus::Running;
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

}  // namespace engine::behaviour
