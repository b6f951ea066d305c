#pragma once

#include "platform/behaviour/ParentTask.h"

namespace engine::behaviour {

// Base of tasks that run several children: derive from it for a custom composite and decide in
// OnUpdate which children to run (RunChild) and what the result is.
class Composite : public ParentTask {};

}  // namespace engine::behaviour
