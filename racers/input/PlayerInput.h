#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "racers/PlayerInputSettings.h"

// A drag (or the arrow and WASD keys) as a direction in the horizontal plane whose length grows
// with the drag distance in inches; screen up is forward.
class PlayerInput : public engine::Component {
public:
    std::shared_ptr<const PlayerInputSettings> inputSettings;
    // Drag origin in screen pixels; it trails a finger dragged past the follow radius.
    engine::Vector3 startInput{0.0f};
    std::vector<engine::Vector3> positions;
    bool isInputEnabled = true;

    // Length at most 1; zero while input is off.
    engine::Vector3 GetCurrentInput();
};
