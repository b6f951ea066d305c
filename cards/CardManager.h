#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardConfiguration.h"
#include "cards/CardData.h"
#include "cards/CardType.h"
#include "core/SingletonMB.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/TemplateRegistry.h"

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

    // One card per definition of the catalogue, in catalogue order, each shown by the template
    // its view id names in `templates`.
    void AddCatalogue(const CardConfiguration& catalogue, const engine::TemplateRegistry& templates) {
        for (const auto* list : {&catalogue.Characters(), &catalogue.Floaties(), &catalogue.Gliders()}) {
            for (const auto& settings : *list) {
                allCards.push_back(std::make_shared<CardData>(settings));
                views[settings->id] = CardView{templates.Find(settings->viewId), {}};
            }
        }
    }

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
    // An empty view, with an error, for an unknown card.
    CardView GetView(const std::string& cardId) const {
        const auto it = views.find(cardId);
        if (it != views.end()) return it->second;
        engine::Log::Error("View for card " + cardId + " not found.");
        return CardView{};
    }
    // The card with that id, or null with a warning.
    std::shared_ptr<CardData> GetCardData(const std::string& cardId) const {
        for (const auto& card : allCards)
            if (card && card->Settings().id == cardId) return card;
        engine::Log::Warning("Card data with id " + cardId + " not found.");
        return nullptr;
    }
    // A random card of the type, not `excluded` and not reserved for events; failing that any
    // card of the type not reserved for events; else null with a warning.
    std::shared_ptr<CardData> GetRandomCardExclude(CardType type, const std::shared_ptr<CardData>& excluded) const {
        std::vector<std::shared_ptr<CardData>> candidates;
        for (const bool allowExcluded : {false, true}) {
            candidates.clear();
            for (const auto& card : allCards)
                if (card && card->Settings().type == type && !card->Settings().onlyGivenInEvents &&
                    (allowExcluded || card != excluded))
                    candidates.push_back(card);
            if (!candidates.empty())
                return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        }
        engine::Log::Warning("Cannot get random card, no available " + engine::system::Enum<CardType>::ToString(type) + " cards found.");
        return nullptr;
    }
};

}  // namespace Trevant::Features::Cards
