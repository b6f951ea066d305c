#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

namespace Managers {

// The primary finger (or mouse button 0) as press, drag and release callbacks. The drag carries
// the pointer's movement in pixels since the previous frame; press and release carry zero.
class TouchManager : public SingletonMB<TouchManager> {
public:
    engine::Event<engine::Vector2> OnTouchDrag;
    engine::Event<engine::Vector2> OnTouchUp;
    engine::Event<engine::Vector2> OnTouchDown;

    // Input is read only while set (and the game manager is initialised); race flow switches it.
    bool TouchActive = false;

    engine::Vector2 startPosition{0.0f};
    engine::Vector2 currentPosition{0.0f};
    engine::Vector2 lastPosition{0.0f};
    engine::Vector2 deltaPosition{0.0f};
    // A second switch that must also be set.
    bool isInputEnabled = true;

protected:
    void Update() override;
};

}  // namespace Managers
