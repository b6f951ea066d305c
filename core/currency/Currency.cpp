/*
 * Changes a stored balance by reading it, computing in 64 bits and writing back the clamped
 * result, so the sum cannot overflow an int first.
 */
#include "core/currency/Currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/system/EnumTable.h"

namespace Trevant::Features::ShopCurrency {

namespace {
// Balances stay within [0, the largest int]: an addition past the top would otherwise wrap round.
int ClampBalance(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}
}  // namespace

Currency::Currency(::CurrencyType type, int defaultBalance)
    : _currencyType(type),
      _balance(std::string(KeyPrefix) + std::string(engine::system::Enum<::CurrencyType>::NameOf(type)), defaultBalance,
               true) {}

// A negative quantity is accepted and stops at 0: 5 plus -8 stores 0.
void Currency::AddBalance(int quantity) {
    _balance.SetValue(ClampBalance(static_cast<std::int64_t>(GetBalance()) + quantity));
}

void Currency::RemoveBalance(int quantity) {
    const int balance = GetBalance();
    // Clamping still matters here, because a negative quantity raises the balance.
    _balance.SetValue(balance < quantity ? 0 : ClampBalance(static_cast<std::int64_t>(balance) - quantity));
}

void Currency::SetBalance(int quantity) { _balance.SetValue(ClampBalance(quantity)); }

}  // namespace Trevant::Features::ShopCurrency
