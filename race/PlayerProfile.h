#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardType.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Event.h"
#include "race/CountryData.h"

// A racer's identity: name, country, picture and the card of each type that dresses it.
class PlayerProfile {
public:
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;
    using SpritePtr = std::shared_ptr<engine::render::Sprite>;

    std::string Name;
    std::optional<CountryData> Country;
    SpritePtr Picture;
    std::map<CardType, Card> Cards;
    engine::Event<PlayerProfile&> Updated;

    PlayerProfile() = default;
    PlayerProfile(std::string name, const CountryData* country, SpritePtr picture) {
        Update(std::move(name), country, std::move(picture));
    }

    // The profile's card of that type, or null.
    Card GetCard(CardType type) const {
        const auto it = Cards.find(type);
        return it == Cards.end() ? nullptr : it->second;
    }

    // Each form stores what it is given (a null country clears it) and raises Updated once.
    void Update(std::string name, const CountryData* country, SpritePtr picture) {
        Name = std::move(name);
        SetCountry(country);
        Picture = std::move(picture);
        Updated.Raise(*this);
    }
    void Update(std::string name) {
        Name = std::move(name);
        Updated.Raise(*this);
    }
    void Update(const CountryData* country) {
        SetCountry(country);
        Updated.Raise(*this);
    }
    void Update(const Card& card) {
        if (card) Cards[card->Settings().type] = card;
        Updated.Raise(*this);
    }
    // Each card replaces the profile's card of its own type.
    void Update(const std::vector<Card>& cards) {
        for (const Card& card : cards) {
            if (card) Cards[card->Settings().type] = card;
        }
        Updated.Raise(*this);
    }

private:
    void SetCountry(const CountryData* country) {
        if (country)
            Country = *country;
        else
            Country.reset();
    }
};
