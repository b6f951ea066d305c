#pragma once

#include "cards/CardSettings.h"

// A card that suspends ads for a while.
class AdsFreePeriodCardSettings : public CardSettings {
public:
    int seconds = 0;
};
