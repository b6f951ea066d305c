#pragma once

#include "platform/runtime/Component.h"

namespace Controller {

// The jump meter of a racer. Until the meter is built it always allows a jump.
class JumpController : public engine::Component {
public:
    virtual bool CanJump() const { return true; }
    // A jump left the tube.
    virtual void OnJump() {}
};

}  // namespace Controller
