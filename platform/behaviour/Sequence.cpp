/*
 * Works through children from current_ onwards; Running leaves current_ in place, while successes
 * can move it past several children in one tick.
 */
#include "platform/behaviour/Sequence.h"

namespace engine::behaviour {

TaskStatus Sequence::OnUpdate() {
    while (current_ < ChildCount()) {
        const TaskStatus status = RunChild(current_);
        if (status == TaskStatus::Running) return TaskStatus::Running;
        if (status != TaskStatus::Success) return TaskStatus::Failure;
        ++current_;
    }
    return TaskStatus::Success;
}

}  // namespace engine::behaviour
