/*
 * Finds a currency's icon through the shared FirstIcon search; a listed mapping whose icon is null
 * returns null without a warning.
 */
#include "ui/helpers/CurrencyToSpriteDatabase.h"

#include "ui/helpers/SpriteDatabaseLookup.h"

std::shared_ptr<engine::render::Sprite> CurrencyToSpriteDatabase::GetSprite(CurrencyType currencyType) const {
    return ui_helpers_detail::FirstIcon(currencyMappings, currencyType,
                                        [](const CurrencySpriteMapping& m) { return m.currency; },
                                        "No sprite found in the database for currency type: ");
}
