#pragma once

#include <memory>
#include <vector>

#include "core/currency/CurrencyType.h"
#include "platform/render/Sprite.h"

struct CurrencySpriteMapping {
    CurrencyType currency = CurrencyType::None;
    std::shared_ptr<engine::render::Sprite> icon;
};

// The icon of each currency (configuration asset).
class CurrencyToSpriteDatabase {
public:
    std::vector<CurrencySpriteMapping> currencyMappings;

    // The first mapping's icon for the currency; none, with a warning, when it is not listed.
    std::shared_ptr<engine::render::Sprite> GetSprite(CurrencyType currencyType) const;
};
