#pragma once

#include "platform/json/Json.h"

namespace Trevant::Features::FlyGlideDive {

// One set of the four flight numbers that the debug console can put over the remote record.
struct FlyDiveConfigPreset {
    float GlidingSpeed = 0.75f;
    float GlidingGravity = -1.0f;
    float DivingSpeed = 1.5f;
    float DivingGravity = 1.0f;

    SD_JSON_RECORD(FlyDiveConfigPreset, GlidingSpeed, GlidingGravity, DivingSpeed, DivingGravity)
};

}  // namespace Trevant::Features::FlyGlideDive
