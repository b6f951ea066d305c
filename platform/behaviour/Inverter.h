#pragma once

#include "platform/behaviour/Decorator.h"

namespace engine::behaviour {

// Turns its child's Success into Failure and Failure into Success; Running passes through.
class Inverter : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::behaviour
