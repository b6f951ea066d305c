#pragma once

#include "platform/system/EnumTable.h"

// Kinds of currency. Only Coins, Gems, SkipIts and XP have balances; IAP, Time and RV name ways of
// paying in price lists. Stored by name in keys, passed as its number elsewhere.
enum class CurrencyType : int { None = 0, Coins = 1, Gems = 2, SkipIts = 3, IAP = 4, Time = 5, RV = 6, XP = 7 };
SD_ENUM(CurrencyType, None, Coins, Gems, SkipIts, IAP, Time, RV, XP)
