#pragma once

#include <string>
#include <utility>

// The real-money side of a store purchase, attached to a transaction report.
struct PurchaseInfo {
    std::string transactionId;
    std::string isoCurrencyCode;
    float localizedPrice = 0.0f;

    PurchaseInfo(std::string id, std::string currencyCode, float price)
        : transactionId(std::move(id)), isoCurrencyCode(std::move(currencyCode)), localizedPrice(price) {}
    explicit PurchaseInfo(float priceInCoins) : localizedPrice(priceInCoins) {}
};
