#pragma once

#include "platform/runtime/Component.h"

// A sun disc turning about its facing axis with the game time.
class sunrotating : public engine::Component {
public:
    float rotSpeed = 0.0f;  // degrees per second

protected:
    void LateUpdate() override;
};
