#pragma once

#include "platform/input/InputSystem.h"

namespace engine::input {

// What the game reads, from the current world's input. Positions are pixels from the bottom-left
// corner; the first touch also reports as mouse button 0. Without a world every read is empty.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static std::string inputString();

    // The current world's input service (created on first use), or null without a world.
    static InputSystem* System();
};

}  // namespace engine::input
