#pragma once

#include <string_view>
#include <vector>

#include "core/haptic/HapticData.h"
#include "platform/json/Json.h"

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

    // The designer file of the game's vibrations.
    static constexpr std::string_view DataFile = "haptics/HapticsSettings.json";
    // Reads the designer file from the game's data folder; a missing or unreadable file is logged
    // and gives an empty list, so nothing vibrates.
    static HapticsSettings Load();

    SD_JSON_RECORD(HapticsSettings, _haptics)
};

}  // namespace Haptic
