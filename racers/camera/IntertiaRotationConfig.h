#pragma once

#include "course/TubeType.h"
#include "platform/json/Json.h"

// How the inertia swing reacts over one kind of tube.
struct IntertiaRotationConfig {
    ::TubeType TubeType = ::TubeType::Normal;
    // Per-frame yaw change (degrees) at or below which the racer counts as not turning.
    float turnDetectionDeadzone = 0.01f;
    // Degrees of swing per degree per second of turn rate.
    float localTurnStrengthFactor = 1.0f;
    float reactionSmoothTime = 0.1f;
    // Damping rate of the swing's angular velocity while the racer is in the air.
    float directFollowDampFactor = 100.0f;
    float followSmoothTime = 0.15f;

    SD_JSON_RECORD(IntertiaRotationConfig, TubeType, turnDetectionDeadzone, localTurnStrengthFactor,
                   reactionSmoothTime, directFollowDampFactor, followSmoothTime)
};
