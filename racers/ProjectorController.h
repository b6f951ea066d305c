#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// Keeps a fixed world orientation whatever its parent does.
class ProjectorController : public engine::Component {
public:
    // World Euler angles in degrees.
    engine::Vector3 angle{0.0f};

protected:
    void LateUpdate() override;
};
