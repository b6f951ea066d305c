#pragma once

#include <optional>
#include <string>

#include "core/currency/PurchaseInfo.h"
#include "core/currency/TransactionItem.h"
#include "core/currency/TransactionPlacement.h"
#include "core/currency/TransactionSubPlacement.h"
#include "platform/kit/ItemTransactionParameters.h"

// Where a currency change happened, as the analytics layer reports it.
struct TransactionInfo {
    Tracking::TransactionPlacement placement = Tracking::TransactionPlacement::Null;
    Tracking::TransactionSubPlacement subPlacement = Tracking::TransactionSubPlacement::Null;
    std::optional<PurchaseInfo> purchaseInfo;
    std::string level;

    TransactionInfo() = default;
    TransactionInfo(Tracking::TransactionPlacement transactionPlacement,
                    Tracking::TransactionSubPlacement transactionSubPlacement)
        : placement(transactionPlacement), subPlacement(transactionSubPlacement) {}

    // The placement and sub-placement only.
    TransactionInfo Copy() const { return TransactionInfo(placement, subPlacement); }

    // The kit's record: placement as the placement's name, sub-placement as its name text (for
    // example "NULL"); with a purchase also its id, its currency code in lower case and the price
    // per unit.
    engine::kit::ItemTransactionParameters GetItemTransactionParameters(const engine::kit::ItemTransactionInfo& item,
                                                                        engine::kit::TransactionType transactionType,
                                                                        int units, double balance) const;
};
