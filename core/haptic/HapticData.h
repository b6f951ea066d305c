#pragma once

#include "core/haptic/HapticEvent.h"
#include "core/haptic/Vibrations.h"
#include "platform/json/Json.h"

namespace Haptic {

// How one game moment vibrates: the kit's vibration type, the cooldown before the moment may
// vibrate again, and whether it pulses until stopped.
class HapticData {
public:
    HapticData() = default;
    HapticData(HapticEvent e, bool continous, float timeBetween, HapticTypes t) { Setup(e, continous, timeBetween, t); }

    HapticEvent Event() const { return _event; }
    bool IsContinuous() const { return _isContinuous; }
    float TimeBetweenHaptics() const { return _timeBetweenHaptics; }
    HapticTypes Types() const { return _type; }

    void Setup(HapticEvent e, bool continous, float timeBetween, HapticTypes t) {
        _event = e;
        _isContinuous = continous;
        _timeBetweenHaptics = timeBetween;
        _type = t;
    }

private:
    HapticEvent _event = HapticEvent::PlayerImpact;
    bool _isContinuous = false;
    float _timeBetweenHaptics = 0.0f;
    HapticTypes _type = HapticTypes::Selection;

public:
    // Designer data: the enums are stored by value.
    SD_JSON_RECORD(HapticData, _event, _isContinuous, _timeBetweenHaptics, _type)
};

}  // namespace Haptic
