#pragma once

#include "core/currency/CurrencyType.h"

// One target ring of the finish pool's landing plane and the reward it pays.
struct TargetRing {
    enum class Size : int { None = 0, Small = 1, Medium = 2, Big = 3 };

    CurrencyType rewardType = CurrencyType::None;
    int rewardAmount = 0;
    Size size = Size::None;
};
