/*
 * Reads the event's settings record from its JSON data file.
 */
#include "events/JurassicRaceConfiguration.h"

#include "core/utils/DataFile.h"

JurassicRaceConfiguration JurassicRaceConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<JurassicRaceConfiguration>("JurassicRaceConfiguration", DataFile);
}
