#pragma once

#include <memory>
#include <string>

#include "cards/CardRarity.h"
#include "cards/drop/RewardDefinition.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

// One reward tile of the chest popup: the card's picture, or its rarity's for a random card, and
// the amount.
class ChestRewardView : public engine::Component {
public:
    bool _showAmount = true;
    engine::Ref<engine::ui::Image> _icon;
    std::shared_ptr<engine::render::Sprite> _commonRewardSprite, _rareRewardSprite, _epicRewardSprite;
    engine::Ref<engine::ui::TextLabel> _amountText;

    void Setup(const Trevant::Features::Cards::CardDrop::RewardDefinition& reward, const std::string& id, int amount);
    std::shared_ptr<engine::render::Sprite> GetRaritySprite(CardRarity rarity) const;
};
