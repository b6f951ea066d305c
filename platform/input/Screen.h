#pragma once

#include "platform/input/ScreenOrientation.h"
#include "platform/input/ScreenRect.h"

namespace engine::input {

// The screen of the current world's input (headless default: 1080 x 1920 pixels, 420 dpi,
// portrait, the whole screen safe). Without a world the defaults are reported.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenRect safeArea();
    static ScreenOrientation orientation();
};

}  // namespace engine::input
