#pragma once

#include <memory>
#include <vector>

#include "cards/CardRarity.h"
#include "platform/render/Sprite.h"

struct CardSpriteMapping {
    CardRarity rarity = CardRarity::None;
    std::shared_ptr<engine::render::Sprite> icon;
};

// The icon of each card rarity (configuration asset).
class CardRarityToSpriteDatabase {
public:
    std::vector<CardSpriteMapping> mappings;

    // The first mapping's icon for the rarity; none, with a warning, when it is not listed.
    std::shared_ptr<engine::render::Sprite> GetSprite(CardRarity rarity) const;
};
