/*
 * Loads the pack settings through the shared data file loader, with no index to build afterwards.
 */
#include "cards/drop/CardDropConfiguration.h"

#include "core/utils/DataFile.h"

namespace Trevant::Features::Cards::CardDrop {

CardDropConfiguration CardDropConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<CardDropConfiguration>("CardDropConfiguration", DataFile);
}

}  // namespace Trevant::Features::Cards::CardDrop
