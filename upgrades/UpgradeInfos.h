#pragma once

#include <vector>

#include "platform/json/Json.h"

// One row of a coin shop price list: the coins from this level to the next and the stat value at
// this level.
struct UpgradeInfos {
    int price = 0;
    int value = 0;

    // The row beyond the list.
    static UpgradeInfos GetNull() { return {-1, -1}; }

    SD_JSON_RECORD(UpgradeInfos, price, value)
};

// Designer asset: row L - 1 describes level L (levels start at 1).
struct UpgradePricesListSO {
    std::vector<UpgradeInfos> prices;

    UpgradeInfos GetUpgradeInfosAtIndex(int index) const {
        if (index - 1 >= 0 && index - 1 < static_cast<int>(prices.size())) return prices[static_cast<std::size_t>(index - 1)];
        return UpgradeInfos::GetNull();
    }
    // The price of row index, or of the last row from the end of the list on.
    int GetPriceAtIndex(int index) const {
        if (prices.empty()) return -1;
        if (index >= 0 && index < static_cast<int>(prices.size())) return prices[static_cast<std::size_t>(index)].price;
        return prices.back().price;
    }

    SD_JSON_RECORD(UpgradePricesListSO, prices)
};

// What a coin shop button shows for one level; -1 marks what lies beyond the list.
struct ButtonInfos {
    int level = 0;
    int currentInfo = 0;
    int afterInfo = 0;
    int price = 0;

    ButtonInfos() = default;
    ButtonInfos(int level, int currentInfo, int afterInfo, int price)
        : level(level), currentInfo(currentInfo), afterInfo(afterInfo), price(price) {}
};
