#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/TweenAnimation.h"

// Restarts the tween animation of its own object, also whenever it is enabled (the reworked
// victory screen, always in use, plays its parts this way).
class AnimationRegulator : public engine::Component {
public:
    void Animate() {
        if (auto* animation = GetComponent<engine::tween::TweenAnimation>()) animation->Restart();
    }

protected:
    void OnEnable() override { Animate(); }
};
