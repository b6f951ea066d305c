#pragma once

#include <string_view>

namespace engine::behaviour {

// Result of one tick of a task. Inactive: not run yet, or stopped before it finished.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

std::string_view TaskStatusName(TaskStatus status);

}  // namespace engine::behaviour
