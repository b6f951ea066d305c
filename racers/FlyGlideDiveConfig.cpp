/*
 * Fills the flight presets from the file named by DataFile through the shared data loader.
 */
#include "racers/FlyGlideDiveConfig.h"

#include "core/utils/DataFile.h"

namespace Trevant::Features::FlyGlideDive {

FlyGlideDiveConfig FlyGlideDiveConfig::Load() {
    return Trevant::Common::Utils::LoadDataFile<FlyGlideDiveConfig>("FlyGlideDiveConfig", DataFile);
}

}  // namespace Trevant::Features::FlyGlideDive
