/*
 * Finds a rarity's icon by a linear search through the mappings, so the first of two entries for
 * one rarity wins.
 */
#include "ui/helpers/CardRarityToSpriteDatabase.h"

#include "ui/helpers/SpriteDatabaseLookup.h"

std::shared_ptr<engine::render::Sprite> CardRarityToSpriteDatabase::GetSprite(CardRarity rarity) const {
    return ui_helpers_detail::FirstIcon(mappings, rarity, [](const CardSpriteMapping& m) { return m.rarity; },
                                        "No sprite found in the database for card with rarity: ");
}
