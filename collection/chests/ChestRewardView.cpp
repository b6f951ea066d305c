/*
 * Fills a reward tile's optional label and icon, taking the icon from the card's own preview or
 * from a sprite per rarity.
 */
#include "collection/chests/ChestRewardView.h"

#include "cards/CardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

void ChestRewardView::Setup(const Trevant::Features::Cards::CardDrop::RewardDefinition& reward, const std::string& id,
                            int amount) {
    // A hidden amount is written as empty text, so a reused tile does not keep its old number.
    if (engine::ui::TextLabel* label = _amountText.get()) label->SetText(_showAmount ? std::to_string(amount) : std::string());
    engine::ui::Image* icon = _icon.get();
    if (!icon) return;
    // Without a card manager or a preview the icon keeps the sprite it already had.
    if (reward.IsSingleCurrency() || !reward.randomInRarity) {
        if (const auto* cards = Trevant::Features::Cards::CardManager::Instance())
            if (auto preview = cards->GetView(id).preview) icon->SetSprite(std::move(preview));
        return;
    }
    icon->SetSprite(GetRaritySprite(reward.rarity));
}

std::shared_ptr<engine::render::Sprite> ChestRewardView::GetRaritySprite(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Rare: return _rareRewardSprite;
        case CardRarity::Epic: return _epicRewardSprite;
        default: return _commonRewardSprite;
    }
}
