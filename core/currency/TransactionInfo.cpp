/*
 * Flattens a transaction's place, level and optional purchase into the analytics kit's parameter
 * record.
 */
#include "core/currency/TransactionInfo.h"

#include <cctype>

#include "platform/system/EnumTable.h"

engine::kit::ItemTransactionParameters TransactionInfo::GetItemTransactionParameters(
    const engine::kit::ItemTransactionInfo& item, engine::kit::TransactionType transactionType, int units,
    double balance) const {
    engine::kit::ItemTransactionParameters parameters;
    parameters.item = item;
    parameters.nbUnits = units;
    parameters.transactionType = transactionType;
    parameters.balance = balance;
    parameters.placement = engine::system::Enum<Tracking::TransactionPlacement>::ToString(placement);
    parameters.subPlacement = engine::system::Enum<Tracking::TransactionSubPlacement>::ToString(subPlacement);
    parameters.level = level;
    // Without a purchase the id, currency and unit cost keep the record's own defaults.
    if (purchaseInfo) {
        parameters.placementId = purchaseInfo->transactionId;
        std::string code = purchaseInfo->isoCurrencyCode;
        // std::tolower needs a value in the unsigned char range; a negative char would be
        // undefined behaviour.
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        parameters.iapLocalCurrency = code;
        // The price covers all units: 5.0 for 100 units gives 0.05 each. Zero units would divide
        // by zero, so the cost is then left unset.
        if (units != 0) parameters.unitCost = static_cast<double>(purchaseInfo->localizedPrice) / units;
    }
    return parameters;
}
