#pragma once

#include "platform/runtime/Component.h"

// A swinging obstacle. A positive angle pushes the touching racer to the left, any other to the
// right.
class PendulumObstacleController : public engine::Component {
public:
    float angle = 0.0f;
};
