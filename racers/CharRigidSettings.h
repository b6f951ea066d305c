#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace Controller {

// The template values of a racer's physics body that designers tune, read from
// data/racers/CharRigidController.json. A missing or broken file is logged and leaves the
// component's own defaults.
struct CharRigidSettings {
    static constexpr std::string_view DataFile = "racers/CharRigidController.json";

    float GravityForce = 0.0f;
    float ForwardSpeed = 1.0f;
    float trampJumpSensitivity = 0.0f;
    float AirControlSensitivity = 0.0f;

    SD_JSON_RECORD(CharRigidSettings, GravityForce, ForwardSpeed, trampJumpSensitivity, AirControlSensitivity)

    // From the game's data folder.
    static CharRigidSettings Load();
    // From a JSON text; `source` names it in the message of a broken text.
    static CharRigidSettings Parse(std::string_view text, std::string_view source);
};

}  // namespace Controller
