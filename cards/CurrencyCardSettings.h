#pragma once

#include "cards/CardSettings.h"
#include "core/currency/CurrencyType.h"

// A card that pays out a fixed amount of one currency when it is opened.
class CurrencyCardSettings : public CardSettings {
public:
    ::CurrencyType currencyType = ::CurrencyType::None;
    int value = 0;
};
