/*
 * Gates vibration requests by the haptic switch and a cooldown per event, then plays one vibration
 * or starts a repeating pulse. Applying a record stores its cooldown in _hapticDictionary; Update
 * counts it down and removes it, so the mere presence of an entry means the event is still
 * blocked.
 */
#include "core/haptic/HapticManager.h"

#include <vector>

#include "core/data/DataManager.h"
#include "platform/runtime/Time.h"

namespace Haptic {

void HapticManager::ApplyHaptic(HapticEvent e) {
    if (!DataManager::IsHapticActive()) return;
    if (IsCoolingDown(e)) return;
    const HapticData* data = _hapticsSettings.GetHaptic(e);
    if (!data) return;
    ApplyHaptic(*data);
}

void HapticManager::TryApplyHaptic(const HapticData& hapticData) {
    if (!DataManager::IsHapticActive() || IsCoolingDown(hapticData.Event())) return;
    ApplyHaptic(hapticData);
}

void HapticManager::ApplyHaptic(const HapticData& hapticData) {
    // Overwrites a cooldown that is still running, which starts it again. Even a zero entry blocks
    // the event until the next Update.
    _hapticDictionary[hapticData.Event()] = hapticData.TimeBetweenHaptics();
    if (hapticData.IsContinuous()) {
        StopContinuousHaptic();
        StartPulse(hapticData.Types());
    } else {
        Vibrations::Haptic(hapticData.Types(), false);
    }
}

void HapticManager::StartContinuousHaptic(HapticEvent hapticEvent) {
    // Stopping comes before the lookup, so an event without a record still ends the running pulse.
    // No cooldown is read or started here.
    StopContinuousHaptic();
    const HapticData* data = _hapticsSettings.GetHaptic(hapticEvent);
    if (!data) return;
    StartPulse(data->Types());
}

void HapticManager::StopContinuousHaptic() {
    if (_continuousHaptic.IsRunning()) StopRoutine(_continuousHaptic);
    _continuousHaptic = {};
}

void HapticManager::StartPulse(HapticTypes type) { _continuousHaptic = StartRoutine(PulseRoutine(type)); }

// The loop has no exit of its own and relies on StopRoutine; the type is held by value, so it
// survives the waits.
engine::Routine HapticManager::PulseRoutine(HapticTypes type) {
    while (true) {
        Vibrations::Haptic(type, false);
        co_await engine::WaitForSeconds(0.1f);
    }
}

void HapticManager::Update() {
    if (_hapticDictionary.empty()) return;
    const float dt = engine::Time::deltaTime();
    for (auto it = _hapticDictionary.begin(); it != _hapticDictionary.end();) {
        it->second -= dt;
        // At 0.04 s per frame a 0.1 s cooldown goes to 0.06, then 0.02, then below zero and is
        // erased on the third update. Taking the iterator that erase returns keeps the loop valid.
        if (it->second <= 0.0f) {
            it = _hapticDictionary.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Haptic
