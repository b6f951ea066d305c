/*
 * Tries children from current_ onwards; Running leaves current_ in place, while failures can move
 * it past several children in one tick.
 */
#include "platform/behaviour/Selector.h"

namespace engine::behaviour {

TaskStatus Selector::OnUpdate() {
    while (current_ < ChildCount()) {
        const TaskStatus status = RunChild(current_);
        if (status == TaskStatus::Running) return TaskStatus::Running;
        if (status == TaskStatus::Success) return TaskStatus::Success;
        ++current_;
    }
    return TaskStatus::Failure;
}

}  // namespace engine::behaviour
