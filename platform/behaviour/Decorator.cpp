/*
 * Answers with the only child's status unchanged, or Failure when there is no child.
 */
#include "platform/behaviour/Decorator.h"

namespace engine::behaviour {

TaskStatus Decorator::OnUpdate() { return RunChild(); }

}  // namespace engine::behaviour
