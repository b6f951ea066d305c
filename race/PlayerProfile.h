#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardType.h"
#include "platform/runtime/Event.h"

// A racer's identity: name and the card of each type that dresses it.
class PlayerProfile {
public:
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;

    std::string Name;
    std::map<CardType, Card> Cards;
    engine::Event<PlayerProfile&> Updated;

    // The profile's card of that type, or null.
    Card GetCard(CardType type) const {
        const auto it = Cards.find(type);
        return it == Cards.end() ? nullptr : it->second;
    }

    // Each card replaces the profile's card of its own type; then Updated is raised.
    void Update(const std::vector<Card>& cards) {
        for (const Card& card : cards) {
            if (card) Cards[card->Settings().type] = card;
        }
        Updated.Raise(*this);
    }
};
