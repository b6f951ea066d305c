#pragma once

#include <vector>

#include "cards/CardDropType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

// Where each card of a rarity pack lands: one central slot for a single card, a row of grid slots
// for the free cards (and bonus cards granted into the grid), the video bonus slot and the two
// slots of a pick.
class CardPackGridView : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> singleCard;
    engine::Ref<engine::ui::RectTransform> bonusCard;
    engine::Ref<engine::ui::RectTransform> pickLeftCard;
    engine::Ref<engine::ui::RectTransform> pickRightCard;
    std::vector<engine::Ref<engine::ui::RectTransform>> allCards;

    // `cardCount` includes the bonus cards, so granted bonus cards find free grid slots after the
    // free ones.
    void Initialize(int cardCount, bool hasBonus);
    // The slot of the next card of that drop type; null when there is none left.
    engine::ui::RectTransform* GetCardPositionRectTransform(CardDropType dropType);
    // After a free card has landed: it sits exactly on its slot, and the next slot is taken.
    void IncreaseIndex(engine::ui::RectTransform& placedCard);

    int CardIndex() const { return _cardIndex; }

private:
    engine::ui::RectTransform* GridSlot(int index) const;

    int _cardCount = 0;
    int _cardIndex = 0;
    bool _isLeftOptionOccupied = false;
};

}  // namespace Trevant::Features::Cards
