#pragma once

#include <map>

#include "core/haptic/HapticData.h"
#include "core/haptic/HapticEvent.h"
#include "core/haptic/HapticsSettings.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"

namespace Haptic {

// Turns game moments into vibrations. A moment vibrates only while vibration is switched on and
// its cooldown (scaled game time) is not running; one continuous vibration, a pulse every 0.1 s of
// game time, runs at a time. Reached through the game manager; not a one-instance manager.
class HapticManager : public engine::Component {
public:
    HapticsSettings _hapticsSettings;
    bool _useGlobalHaptic = false;

    void ApplyHaptic(HapticEvent e);
    void TryApplyHaptic(const HapticData& hapticData);
    // Starts the record's cooldown and vibrates, without the switch and cooldown tests.
    void ApplyHaptic(const HapticData& hapticData);
    // Replaces the running continuous vibration; nothing for an event without a record.
    void StartContinuousHaptic(HapticEvent hapticEvent);
    void StopContinuousHaptic();

    bool IsCoolingDown(HapticEvent e) const { return _hapticDictionary.count(e) != 0; }
    bool IsContinuousRunning() const { return _continuousHaptic.IsRunning(); }

protected:
    void Update() override;

private:
    void StartPulse(HapticTypes type);
    static engine::Routine PulseRoutine(HapticTypes type);

    engine::RoutineHandle _continuousHaptic;
    std::map<HapticEvent, float> _hapticDictionary;
};

}  // namespace Haptic
