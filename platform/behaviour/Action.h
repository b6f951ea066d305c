#pragma once

#include "platform/behaviour/Task.h"

namespace engine::behaviour {

// A leaf that acts (moves, jumps, attacks); usually answers Success or Running.
class Action : public Task {};

}  // namespace engine::behaviour
