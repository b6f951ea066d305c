#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/TweenAnimation.h"

// Restarts the tween animation of its own object.
class AnimationRegulator : public engine::Component {
public:
    void Animate() {
        if (auto* animation = GetComponent<engine::tween::TweenAnimation>()) animation->Restart();
    }
};
