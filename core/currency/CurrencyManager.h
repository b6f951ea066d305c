#pragma once

#include <map>
#include <vector>

#include "core/SingletonMB.h"
#include "core/currency/Currency.h"
#include "core/currency/CurrencyType.h"
#include "core/currency/CurrencyView.h"
#include "core/currency/TransactionItem.h"
#include "core/currency/TransactionPlacement.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Transform.h"

// The wallet: the only place where coins, gems, skip-its and experience points are held and
// changed. Every change is stored and flushed at once, reported to analytics as an item
// transaction and raised as CurrencyBalanceChanged(type, change, origin); gains also count towards
// the coin and gem missions. A type without a balance logs "CurrencyManager: CurrencyType {0} is
// not found" and changes nothing.
class CurrencyManager : public SingletonMB<CurrencyManager> {
public:
    using Currency = Trevant::Features::ShopCurrency::Currency;

    CurrencyManager();
    CurrencyManager(const CurrencyManager&) = default;

    // Coins, Gems, SkipIts and XP, each starting at 0.
    std::map<CurrencyType, Currency> Currencies;
    // (type, change, origin): origin is the transform earned currency flies from, or null.
    engine::Event<CurrencyType, int, engine::Transform*> CurrencyBalanceChanged;
    std::vector<CurrencyView> currencyViews;

    // 0 for a type without a balance.
    int GetBalance(CurrencyType currencyType) const;
    int GetBalance(Tracking::TransactionItem transactionItem) const;
    bool IsEnoughBalance(CurrencyType currencyType, int quantity) const;

    void AddBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                    engine::Transform* origin = nullptr);
    // Never below 0; the analytics report carries the quantity asked.
    void RemoveBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement);
    // For the debug console: stores the new balance and reports it as a gain of that size.
    void SetBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                    engine::Transform* origin = nullptr);

    // Null after the not-found error.
    Currency* GetCurrency(CurrencyType currencyType);
    const Currency* GetCurrency(CurrencyType currencyType) const;
    // The first view of the type, or null after an error.
    const CurrencyView* GetView(CurrencyType currencyType) const;

    // ArgumentOutOfRangeError for a type without a balance.
    static Tracking::TransactionItem CurrencyTypeToTransactionItem(CurrencyType currencyType);
    static CurrencyType TransactionItemToCurrencyType(Tracking::TransactionItem transactionItem);

private:
    void ReportGain(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                    engine::Transform* origin);
};
