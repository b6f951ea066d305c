#pragma once

#include "platform/system/EnumTable.h"

namespace Tracking {

// The analytics name of a currency.
enum class TransactionItem : int { coins = 0, gems = 1, skipits = 2, xp = 3 };
SD_ENUM(TransactionItem, coins, gems, skipits, xp)

}  // namespace Tracking
