#pragma once

#include <vector>

#include "platform/json/Json.h"

// Designer asset: the coin price of each upgrade progress. Every progress beyond the list costs its
// last price.
struct UpgradeSpecPricesList {
    std::vector<int> prices;

    int GetPriceAtIndex(int index) const {
        if (prices.empty()) return 0;
        if (index >= 0 && index < static_cast<int>(prices.size())) return prices[static_cast<std::size_t>(index)];
        return prices.back();
    }

    SD_JSON_RECORD(UpgradeSpecPricesList, prices)
};
