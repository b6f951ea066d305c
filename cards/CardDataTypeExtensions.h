#pragma once

#include "cards/CardDataType.h"
#include "cards/CardType.h"
#include "platform/system/Errors.h"

namespace Trevant::Features::Cards {

class CardDataTypeExtensions {
public:
    CardDataTypeExtensions() = delete;

    // Characters, floaties and gliders are items; throws ArgumentOutOfRangeError for a value
    // outside the kinds.
    static CardDataType ToCardDataType(CardType cardType) {
        switch (cardType) {
            case CardType::Character:
            case CardType::Floatie:
            case CardType::Glider: return CardDataType::Item;
            case CardType::Currency: return CardDataType::Currency;
            case CardType::AdsFreePeriod: return CardDataType::AdsFreePeriod;
        }
        throw engine::system::ArgumentOutOfRangeError("cardType");
    }
};

}  // namespace Trevant::Features::Cards
