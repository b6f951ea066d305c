#pragma once

#include <string_view>

#include "platform/json/Json.h"

// Input and tilt settings of the player's controls (a configuration asset), read from
// data/racers/PlayerInputSettings.json. Radii are inches of finger travel.
struct PlayerInputSettings {
    static constexpr std::string_view DataFile = "racers/PlayerInputSettings.json";

    // Drag distance at which the direction starts to grow.
    float minRadius = 0.1f;
    // Drag distance of full length.
    float maxRadius = 0.3f;
    // Farther than this the drag origin follows the finger.
    float followRadius = 0.4f;
    // Draw the drag circles (a development aid; nothing is drawn headless).
    bool visualise = false;
    // Rate at which the racer's air tilt eases to its target, per second.
    float characterTiltAnimationSpeed = 0.0f;

    SD_JSON_RECORD(PlayerInputSettings, minRadius, maxRadius, followRadius, visualise, characterTiltAnimationSpeed)

    // From the game's data folder; a missing or broken file is logged and leaves the defaults.
    static PlayerInputSettings Load();
};
