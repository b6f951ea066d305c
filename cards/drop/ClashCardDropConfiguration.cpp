/*
 * Loads the pack definitions and finds them by rarity through a map of positions in the list. The
 * map is not part of the JSON record, so it has to be rebuilt whenever the list changes.
 */
#include "cards/drop/ClashCardDropConfiguration.h"

#include <utility>

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"

namespace Trevant::Features::Cards::CardDrop {

const PackDefinition* ClashCardDropConfiguration::GetPack(CardRarity rarity) const {
    // Positions, unlike pointers, stay valid when the configuration is copied or moved; the size
    // check covers a list shortened since the last rebuild.
    const auto it = _packsByRarity.find(rarity);
    return it == _packsByRarity.end() || it->second >= _cardPackDropConfigs.size() ? nullptr
                                                                                    : &_cardPackDropConfigs[it->second];
}

PackDefinition* ClashCardDropConfiguration::GetPack(CardRarity rarity) {
    return const_cast<PackDefinition*>(std::as_const(*this).GetPack(rarity));
}

void ClashCardDropConfiguration::Rebuild() {
    _packsByRarity.clear();
    for (std::size_t i = 0; i < _cardPackDropConfigs.size(); ++i) {
        const CardRarity rarity = _cardPackDropConfigs[i].packType;
        // `emplace` leaves an existing key alone, so the first definition of a rarity wins.
        if (!_packsByRarity.emplace(rarity, i).second)
            engine::Log::Warning("ClashCardDropConfiguration: a second pack definition for " +
                                 engine::system::Enum<CardRarity>::ToString(rarity) + " is ignored.");
    }
}

ClashCardDropConfiguration ClashCardDropConfiguration::Load() {
    auto config = Trevant::Common::Utils::LoadDataFile<ClashCardDropConfiguration>("ClashCardDropConfiguration", DataFile);
    config.Rebuild();
    return config;
}

}  // namespace Trevant::Features::Cards::CardDrop
