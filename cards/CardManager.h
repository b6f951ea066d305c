#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // Every card of the game.
    std::vector<std::shared_ptr<CardData>> allCards;
    // View settings by card id.
    std::map<std::string, CardView> views;

    // The selected card of that kind, or null.
    std::shared_ptr<CardData> GetSelectedCard(CardType type) const {
        const auto it = selectedCards.find(type);
        return it == selectedCards.end() ? nullptr : it->second;
    }
    // The selected card of each item kind that has one, in kind order.
    std::vector<std::shared_ptr<CardData>> GetSelectedCards() const {
        std::vector<std::shared_ptr<CardData>> result;
        for (const auto& [type, card] : selectedCards)
            if (card) result.push_back(card);
        return result;
    }
    // Every card except those given.
    std::vector<std::shared_ptr<CardData>> GetAllCardsExclude(const std::vector<std::shared_ptr<CardData>>& cards) const {
        std::vector<std::shared_ptr<CardData>> result;
        for (const auto& card : allCards) {
            bool excluded = false;
            for (const auto& other : cards) excluded = excluded || other == card;
            if (!excluded) result.push_back(card);
        }
        return result;
    }
    // An empty view for an unknown card.
    CardView GetView(const std::string& cardId) const {
        const auto it = views.find(cardId);
        return it == views.end() ? CardView{} : it->second;
    }
};

}  // namespace Trevant::Features::Cards
