#pragma once

#include <map>
#include <memory>
#include <string>

#include "cards/CardData.h"
#include "cards/CardType.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Template.h"

namespace Trevant::Features::Cards {

// One-instance owner of the cards. Only the selected items and their views are here yet.
class CardManager : public SingletonMB<CardManager> {
public:
    // How a card is shown: its model and its icon.
    struct CardView {
        engine::Template view;
        std::string preview;
    };

    // The selected card of each item kind.
    std::map<CardType, std::shared_ptr<CardData>> selectedCards;
    // View settings by card id.
    std::map<std::string, CardView> views;

    // The selected card of that kind, or null.
    std::shared_ptr<CardData> GetSelectedCard(CardType type) const {
        const auto it = selectedCards.find(type);
        return it == selectedCards.end() ? nullptr : it->second;
    }
    // An empty view for an unknown card.
    CardView GetView(const std::string& cardId) const {
        const auto it = views.find(cardId);
        return it == views.end() ? CardView{} : it->second;
    }
};

}  // namespace Trevant::Features::Cards
