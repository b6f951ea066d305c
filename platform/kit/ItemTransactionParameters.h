#pragma once

#include "platform/kit/GameFinishedParameters.h"

#include <optional>
#include <string>

namespace engine::kit {

enum class TransactionType { In = 0, Out = 1 };

struct ItemTransactionInfo {
    std::string itemName;
    std::string itemType;  // "soft_currency", "hard_currency", "other", "unknown", ...
};

// One item or currency movement reported to analytics. Enum values the game boxes (item name,
// placement) arrive as their names.
struct ItemTransactionParameters {
    ItemTransactionInfo item;
    int nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::optional<double> balance;
    std::optional<std::string> placement;
    std::optional<std::string> subPlacement;
    std::string level;
    std::optional<std::string> placementId;
    std::optional<std::string> iapLocalCurrency;
    std::optional<double> unitCost;
    std::optional<Properties> eventContextProperties;
};

}  // namespace engine::kit
