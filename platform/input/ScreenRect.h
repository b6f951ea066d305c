#pragma once

namespace engine::input {

// A rectangle on the screen in pixels, from the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine::input
