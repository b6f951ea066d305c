#pragma once

namespace engine::ui {

// Where content sits in a rect: row (upper, middle, lower) then column (left, center, right).
enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

}  // namespace engine::ui
