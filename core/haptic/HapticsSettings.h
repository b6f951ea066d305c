#pragma once

#include <vector>

#include "core/haptic/HapticData.h"

namespace Haptic {

// The vibration of each game moment (scene data).
struct HapticsSettings {
    std::vector<HapticData> _haptics;

    // The first record of the event, or none.
    const HapticData* GetHaptic(HapticEvent e) const {
        for (const HapticData& data : _haptics) {
            if (data.Event() == e) return &data;
        }
        return nullptr;
    }
};

}  // namespace Haptic
