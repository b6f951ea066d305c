#pragma once

#include <string>

#include "core/currency/CurrencyType.h"
#include "core/prefs/PlayerPrefsInt.h"

namespace Trevant::Features::ShopCurrency {

// One balance, stored under "Currency_Balance_" + the type's name and flushed at every write.
// Nothing is cached: every read goes to the store.
class Currency {
public:
    static constexpr const char* KeyPrefix = "Currency_Balance_";

    Currency(::CurrencyType type, int defaultBalance);

    ::CurrencyType CurrencyType() const { return _currencyType; }
    const PlayerPrefsVars::PlayerPrefsInt& Balance() const { return _balance; }

    int GetBalance() const { return _balance.Value(); }
    // No upper limit beyond the largest int; the balance never goes below 0.
    void AddBalance(int quantity);
    // 0 when the balance is below quantity.
    void RemoveBalance(int quantity);
    void SetBalance(int quantity);

private:
    ::CurrencyType _currencyType;
    PlayerPrefsVars::PlayerPrefsInt _balance;
};

}  // namespace Trevant::Features::ShopCurrency
