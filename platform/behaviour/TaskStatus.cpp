/*
 * Gives a status its enumerator's name, as a view of a string literal.
 */
#include "platform/behaviour/TaskStatus.h"

namespace engine::behaviour {

std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Inactive: return "Inactive";
        case TaskStatus::Failure: return "Failure";
        case TaskStatus::Success: return "Success";
        case TaskStatus::Running: return "Running";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Inactive";
}

}  // namespace engine::behaviour
