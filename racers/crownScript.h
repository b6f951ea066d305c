#pragma once

#include "platform/runtime/Component.h"

enum class RotationAxis : int { x = 0, y = 1, z = 2 };

// The leader's crown, spinning about one local axis.
class crownScript : public engine::Component {
public:
    RotationAxis RotAxis = RotationAxis::z;
    // Degrees per second.
    float RotSpeed = 0.0f;

protected:
    void LateUpdate() override;
};
