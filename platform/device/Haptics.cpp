/*
 * Turns each vibration request into a VibrationCall appended to one list, in call order, which
 * Count later searches. The continuous flag is kept apart from that list, so clearing the recorded
 * calls does not end a running vibration.
 */
#include "platform/device/Haptics.h"

#include <algorithm>

namespace engine::device {

std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection: return "Selection";
        case HapticType::Success: return "Success";
        case HapticType::Warning: return "Warning";
        case HapticType::Failure: return "Failure";
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::MediumImpact: return "MediumImpact";
        case HapticType::HeavyImpact: return "HeavyImpact";
        case HapticType::None: return "None";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "None";
}

void Haptics::Haptic(HapticType type, bool fallbackToPlain) {
    calls_.push_back(VibrationCall{VibrationCall::Kind::Haptic, type, fallbackToPlain});
}

void Haptics::Vibrate() { calls_.push_back(VibrationCall{VibrationCall::Kind::Plain, HapticType::None, false}); }

void Haptics::StartContinuous() {
    continuous_ = true;
    calls_.push_back(VibrationCall{VibrationCall::Kind::ContinuousStart, HapticType::None, false});
}

void Haptics::StopContinuous() {
    continuous_ = false;
    calls_.push_back(VibrationCall{VibrationCall::Kind::ContinuousStop, HapticType::None, false});
}

int Haptics::Count(HapticType type) const {
    // The kind is checked too: plain and continuous calls carry None as their type and would
    // otherwise be counted for it.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const VibrationCall& c) {
        return c.kind == VibrationCall::Kind::Haptic && c.type == type;
    }));
}

}  // namespace engine::device
