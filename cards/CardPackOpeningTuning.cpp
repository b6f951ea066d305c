/*
 * Reads the pack opening's tuning through the shared JSON data-file loader.
 */
#include "cards/CardPackOpeningTuning.h"

#include "core/utils/DataFile.h"

CardPackOpeningTuning CardPackOpeningTuning::Load() {
    return Trevant::Common::Utils::LoadDataFile<CardPackOpeningTuning>("CardPackOpeningScreen", DataFile);
}
