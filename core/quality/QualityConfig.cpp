/*
 * Loads the designer's device rules and picks an Android quality level by matching them against
 * the current world's device.
 */
#include "core/quality/QualityConfig.h"

#include <algorithm>

#include "core/utils/DataFile.h"
#include "platform/device/Application.h"
#include "platform/runtime/World.h"

namespace Trevant::Quality {

int QualityConfig::GetAndroidLevel() {
    // Ascending order lets the last threshold match below be the highest level; the stable sort
    // keeps file order among equal levels.
    std::stable_sort(_androidLevels.begin(), _androidLevels.end(),
                     [](const AndroidQualityLevelSettings& a, const AndroidQualityLevelSettings& b) {
                         return a.Level < b.Level;
                     });
    const engine::device::Application& device = engine::World::Current()->Service<engine::device::Application>();
    int candidate = _defaultLevel;
    for (const AndroidQualityLevelSettings& rule : _androidLevels) {
        const auto& names = rule.GraphicsDeviceNames;
        // A named graphics device wins at once, even over a candidate already found.
        if (std::find(names.begin(), names.end(), device.GraphicsDeviceName()) != names.end()) return rule.Level;
        // Both thresholds must hold: with rules 1 (2000 MB, 4 processors) and 2 (4000 MB, 8), a
        // device with 6000 MB and 4 processors gets 1. Thresholds left at zero do not restrict.
        if (device.SystemMemoryMB() >= rule.MinSystemMemorySize && device.ProcessorCount() >= rule.MinProcessorCount)
            candidate = rule.Level;
    }
    return candidate;
}

QualityConfig QualityConfig::Load() { return Common::Utils::LoadDataFile<QualityConfig>("QualityConfig", DataFile); }

}  // namespace Trevant::Quality
