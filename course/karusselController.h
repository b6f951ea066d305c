#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"

// A carousel turning about its own up axis, without end.
class karusselController : public engine::Component {
public:
    float Speed = 0.0f;  // degrees per second
    engine::RoutineHandle KarusseleRoutineC;

protected:
    void Start() override;

private:
    engine::Routine Turn();
};
