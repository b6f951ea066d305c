#pragma once

#include "platform/device/Haptics.h"

// The kinds of the publisher kit's vibration tool: Selection 0, Success 1, Warning 2, Failure 3,
// LightImpact 4, MediumImpact 5, HeavyImpact 6, None 7.
using HapticTypes = engine::device::HapticType;

// The publisher kit's vibration tool.
class Vibrations {
public:
    Vibrations() = delete;

    // One vibration of the type's pattern (None vibrates nothing); with defaultToRegularVibrate the
    // device's default vibration instead.
    static void Haptic(HapticTypes type, bool defaultToRegularVibrate = false);
};
