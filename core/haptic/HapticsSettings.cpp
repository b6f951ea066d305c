/*
 * Hands the shared data-file loader this record's name and its DataFile path.
 */
#include "core/haptic/HapticsSettings.h"

#include "core/utils/DataFile.h"

namespace Haptic {

HapticsSettings HapticsSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<HapticsSettings>("HapticsSettings", DataFile);
}

}  // namespace Haptic
