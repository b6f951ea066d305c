#pragma once

// Input and tilt settings of the player's controls (a configuration asset). Only the racer's air
// tilt smoothing is here yet.
struct PlayerInputSettings {
    // Rate at which the racer's air tilt eases to its target, per second.
    float characterTiltAnimationSpeed = 0.0f;
};
