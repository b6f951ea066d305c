/*
 * Each getter multiplies its fraction by the screen size at the time of the call: a `top` of 0.1
 * on a 2000-pixel-high screen gives 200.
 */
#pragma once

#include "platform/input/Screen.h"

// Margins given as fractions of the screen, read in pixels.
struct ScreenMargins {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    float Top() const { return top * static_cast<float>(engine::input::Screen::height()); }
    float Bottom() const { return bottom * static_cast<float>(engine::input::Screen::height()); }
    float Left() const { return left * static_cast<float>(engine::input::Screen::width()); }
    float Right() const { return right * static_cast<float>(engine::input::Screen::width()); }
};
