#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

enum class HapticType { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6, None = 7 };

std::string_view HapticTypeName(HapticType type);

// One vibration request as the device stand-in recorded it.
struct VibrationCall {
    enum class Kind { Haptic, Plain, ContinuousStart, ContinuousStop };
    Kind kind = Kind::Haptic;
    HapticType type = HapticType::None;
    bool fallbackToPlain = false;  // Haptic only: plain vibration instead of the type's pattern
};

// The device's vibration motor. Headless: every call is recorded, nothing vibrates.
class Haptics {
public:
    // One vibration of the type's pattern; `None` records the call and vibrates nothing.
    void Haptic(HapticType type, bool fallbackToPlain = false);
    void Vibrate();
    void StartContinuous();
    void StopContinuous();
    bool IsContinuousRunning() const { return continuous_; }

    const std::vector<VibrationCall>& Calls() const { return calls_; }
    // Haptic calls of a type.
    int Count(HapticType type) const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<VibrationCall> calls_;
    bool continuous_ = false;
};

}  // namespace engine::device
