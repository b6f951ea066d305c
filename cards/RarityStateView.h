#pragma once

#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardRarity.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

// The frame and title of one rarity.
struct RarityState {
    ::CardRarity Rarity = ::CardRarity::None;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::TextLabel> Title;
};

// Shows the frame and title of the card's rarity: the amount for a currency card, else the name.
class RarityStateView : public engine::Component {
public:
    std::vector<RarityState> _rarityStates;

    void SetRarity(const CardData& cardData);
    void DisableTitle();
};

}  // namespace Trevant::Features::Cards
