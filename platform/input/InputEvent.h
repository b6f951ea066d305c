#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/ScreenOrientation.h"
#include "platform/input/ScreenRect.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine::input {

// One scripted change of the input, applied when the frame it is due in samples its input.
struct InputEvent {
    enum class Kind {
        TouchBegin,   // finger, position
        TouchMove,    // finger, position
        TouchEnd,     // finger, position (kept where it was without one)
        TouchCancel,  // finger
        MouseDown,    // button, position
        MouseUp,      // button, position
        MouseMove,    // position
        MouseScroll,  // position holds the scroll delta
        KeyDown,      // key
        KeyUp,        // key
        Text,         // text typed this frame (UTF-8)
        ScreenSize,   // size (width, height in pixels)
        Dpi,          // value
        SafeArea,     // rect in pixels
        Orientation,  // orientation
    };

    Kind kind = Kind::MouseMove;
    int finger = 0;
    int button = 0;
    KeyCode key = KeyCode::None;
    glm::vec2 position{0.0f};
    bool hasPosition = true;
    glm::vec2 size{0.0f};
    ScreenRect rect;
    float value = 0.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::string text;
};

}  // namespace engine::input
