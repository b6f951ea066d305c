#pragma once

#include <string>

#include "cards/CardType.h"

// The designer definition of one card.
struct CardSettings {
    std::string id;
    std::string name;
    // Which visual of the card's kind shows it: the name of its template.
    std::string viewId;
    CardType type = CardType::Character;
    // Given only by timed events, never drawn elsewhere.
    bool onlyGivenInEvents = false;
};
