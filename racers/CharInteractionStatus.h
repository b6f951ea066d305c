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

namespace Controller {

// Whether the racer rides something that carries it; a riding racer that boosts meets every
// racer it touches from behind as if head-on. Nothing sets Riding yet.
enum class CharRidingStatus : int { None = 0, Riding = 1 };

}  // namespace Controller
