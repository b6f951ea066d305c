/*
 * Names four ways to hold the screen, numbered from 1.
 */
#pragma once

namespace engine::input {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

}  // namespace engine::input
