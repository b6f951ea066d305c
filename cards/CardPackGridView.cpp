/*
 * Hands out the slots on which the cards of a pack land and keeps count of the free cards placed.
 * Initialize has to come first for each pack; then the slot of a free card is asked for, the card
 * goes there, and IncreaseIndex moves on to the next. Asking twice without IncreaseIndex gives the
 * same free slot.
 */
#include "cards/CardPackGridView.h"

#include <algorithm>

#include "cards/CardViewActions.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Features::Cards {

using ViewParts::SetObjectActive;

engine::ui::RectTransform* CardPackGridView::GridSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(allCards.size())) return nullptr;
    return allCards[static_cast<std::size_t>(index)].get();
}

void CardPackGridView::Initialize(int cardCount, bool hasBonus) {
    _isLeftOptionOccupied = false;
    _cardCount = cardCount;
    _cardIndex = 0;
    for (const auto& slot : allCards) SetObjectActive(slot, false);
    if (cardCount < 2) {
        SetObjectActive(singleCard, true);
        return;
    }
    SetObjectActive(singleCard, false);
    // With 3 slots and 5 cards, 3 slots are shown; the requests at index 3 and 4 then get null
    // from GridSlot.
    const int shown = std::min(static_cast<int>(allCards.size()), cardCount);
    for (int i = 0; i < shown; ++i) SetObjectActive(allCards[static_cast<std::size_t>(i)], true);
    SetObjectActive(bonusCard, hasBonus);
}

engine::ui::RectTransform* CardPackGridView::GetCardPositionRectTransform(CardDropType dropType) {
    switch (dropType) {
        case CardDropType::Pick:
            // Asking is what uses the left slot up: later requests get the right one until
            // Initialize clears the flag.
            if (!_isLeftOptionOccupied) {
                _isLeftOptionOccupied = true;
                return pickLeftCard.get();
            }
            return pickRightCard.get();
        case CardDropType::RV:
            return bonusCard.get();
        case CardDropType::Free:
            if (_cardCount == 1) return singleCard.get();
            return _cardIndex < _cardCount ? GridSlot(_cardIndex) : nullptr;
        default:
            return nullptr;
    }
}

void CardPackGridView::IncreaseIndex(engine::ui::RectTransform& placedCard) {
    // The slot is read before the index moves on. A squared distance under 1e-10, that is 0.00001
    // units, counts as being there already; a lone card is not moved.
    if (_cardCount > 1)
        if (engine::ui::RectTransform* slot = GridSlot(_cardIndex)) {
            const engine::Vector3 target = slot->transform().position();
            const engine::Vector3 delta = placedCard.transform().position() - target;
            if (glm::dot(delta, delta) >= 1e-10f) placedCard.transform().SetPosition(target);
        }
    ++_cardIndex;
}

}  // namespace Trevant::Features::Cards
