#pragma once

#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace Trevant::Features::Cards {

// The designer's layout and pace of the rarity pack screen: where the pack and the cards stand,
// the grid's slots, and the pauses before the way on. Read from data/cards/CardPackScreen.json.
struct CardPackScreenLayout {
    static constexpr std::string_view DataFile = "cards/CardPackScreen.json";

    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        SD_JSON_RECORD(Point, x, y)
    };

    float continueDelay = 1.0f;
    float afterRvDelay = 0.5f;
    Point packPlacePosition;
    Point extraPackPosition;
    Point cardRevealStartPosition;
    Point cardRevealEndPosition;
    Point singleCard;
    Point bonusCard;
    Point pickLeftCard;
    Point pickRightCard;
    std::vector<Point> gridSlots;
    SD_JSON_RECORD(CardPackScreenLayout, continueDelay, afterRvDelay, packPlacePosition, extraPackPosition,
                   cardRevealStartPosition, cardRevealEndPosition, singleCard, bonusCard, pickLeftCard, pickRightCard,
                   gridSlots)

    // A missing or broken file is logged and gives these defaults (no grid slots).
    static CardPackScreenLayout Load();
};

}  // namespace Trevant::Features::Cards
