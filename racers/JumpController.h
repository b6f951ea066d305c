#pragma once

#include "platform/runtime/Component.h"

namespace Controller {

// The jump meter of a racer. Until the meter is built it always allows a jump and hands the
// default height and forward speed through.
class JumpController : public engine::Component {
public:
    // Parameters of the next jump.
    float ForwardSpeed = 1.0f;
    float JumpHeight = 0.0f;

    virtual bool CanJump() const { return true; }
    virtual void CalculateJumpParameters(float defaultForwardSpeed, float defaultJumpHeight) {
        ForwardSpeed = defaultForwardSpeed;
        JumpHeight = defaultJumpHeight;
    }
    // A jump left the tube.
    virtual void OnJump() {}
    // The racer landed on a tube.
    virtual void OnLand() {}
};

}  // namespace Controller
