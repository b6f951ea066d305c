/*
 * Reads the pack screen's layout from its JSON data file and returns it by value.
 */
#include "cards/CardPackScreenLayout.h"

#include "core/utils/DataFile.h"

namespace Trevant::Features::Cards {

CardPackScreenLayout CardPackScreenLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<CardPackScreenLayout>("CardPackScreen", DataFile);
}

}  // namespace Trevant::Features::Cards
