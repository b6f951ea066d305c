/*
 * Loads the cup list through the shared data file loader.
 */
#include "modes/CupConfiguration.h"

#include "core/utils/DataFile.h"

CupConfiguration CupConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<CupConfiguration>("CupConfiguration", File);
}
