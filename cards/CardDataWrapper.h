#pragma once

#include <memory>
#include <utility>

#include "cards/CardData.h"
#include "cards/CardDropType.h"

namespace Trevant::Features::Cards {

// One card handed out by a drop engine and how it reaches the player.
struct CardDataWrapper {
    std::shared_ptr<Trevant::Features::Cards::CardData> CardData;
    CardDropType DropType = CardDropType::None;

    CardDataWrapper() = default;
    CardDataWrapper(std::shared_ptr<Trevant::Features::Cards::CardData> cardData, CardDropType dropType)
        : CardData(std::move(cardData)), DropType(dropType) {}

    // Behind a rewarded video or picked between two: not part of the pack itself.
    bool IsBonus() const { return DropType == CardDropType::RV || DropType == CardDropType::Pick; }
};

}  // namespace Trevant::Features::Cards
