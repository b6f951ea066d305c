#pragma once

#include "platform/runtime/Component.h"

namespace Controller {

// The racer's visual facade: body, animations and effects. Headless so far: it keeps the state
// the racer asks for; the animator driving comes with the visuals.
class CharVisualController : public engine::Component {
public:
    void PlayIdle() { boostAnimation = false; }
    void PlayBoost() { boostAnimation = true; }
    // `inAir` picks the in-air variant of the stop.
    void StopBoost(bool inAir) {
        (void)inAir;
        boostAnimation = false;
    }
    // Roll animation towards the racer's roll angle.
    void UpdateControlRotation(float roll) { controlRoll = roll; }
    // Whirlpool spin of the humanoid for `seconds`.
    void RotateHumanoid(float seconds) { (void)seconds; }
    // Top-three effects for a 0-based race position.
    void UpdateTopThree(int position) { racePosition = position; }

    bool boostAnimation = false;
    float controlRoll = 0.0f;
    int racePosition = -1;
};

}  // namespace Controller
