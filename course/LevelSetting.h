#pragma once

#include "platform/anim/AnimationCurve.h"

// Speed-up of booster pick-ups and booster pieces.
struct LevelSetting {
    // Over 0..1.
    engine::anim::AnimationCurve AccelerationCurve;
    // Speed added at curve value 1.
    float MaxAcceleration = 0.0f;
    // Seconds.
    float AccelerationDuration = 0.0f;
};
