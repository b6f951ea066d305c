#pragma once

namespace Controller {

// Contact state of a racer against the others.
enum class CharInteractionStatus : int {
    Normal = 0,
    BumpedToLeft = 1,
    BumpedToRight = 2,
    BumpedForward = 3,
    BumpedBackward = 4,
    Boosting = 5,
};

}  // namespace Controller
