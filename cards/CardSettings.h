#pragma once

#include <string>

#include "cards/CardType.h"

// The designer definition of one card.
struct CardSettings {
    std::string id;
    std::string name;
    CardType type = CardType::Character;
    // Given only by timed events, never drawn elsewhere.
    bool onlyGivenInEvents = false;
};
