#pragma once

#include "platform/behaviour/Task.h"

namespace engine::behaviour {

// A leaf that answers a question with Success or Failure.
class Conditional : public Task {};

}  // namespace engine::behaviour
