/*
 * Holds one balance per currency and announces changes to it. A change looks up its Currency,
 * updates it, then sends the analytics record and raises CurrencyBalanceChanged; gains pass
 * through ReportGain, which also informs the missions. Because the balance is updated before
 * anything is reported, a listener that calls GetBalance reads the new amount. Reads and changes
 * share one lookup, which logs a missing type, so the callers need only handle null.
 */
#include "core/currency/CurrencyManager.h"

#include <string>

#include "collection/missions/MissionsReportController.h"
#include "platform/runtime/Log.h"
#include "platform/system/Errors.h"
#include "platform/system/Format.h"
#include "services/AnalyticsController.h"

namespace {

std::string NotFound(CurrencyType type) { return engine::system::Format("CurrencyManager: CurrencyType {0} is not found", type); }

}  // namespace

CurrencyManager::CurrencyManager() {
    // IAP, Time and RV get no entry, so looking them up takes the not-found path. A new currency
    // with a balance also needs a case in both converters below; without it AddBalance would
    // change the balance and then throw while reporting.
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::SkipIts, CurrencyType::XP}) {
        Currencies.emplace(type, Currency(type, 0));
    }
}

const CurrencyManager::Currency* CurrencyManager::GetCurrency(CurrencyType currencyType) const {
    const auto it = Currencies.find(currencyType);
    if (it == Currencies.end()) {
        engine::Log::Error(NotFound(currencyType));
        return nullptr;
    }
    return &it->second;
}

CurrencyManager::Currency* CurrencyManager::GetCurrency(CurrencyType currencyType) {
    // Reuses the const lookup and its error log. Casting const away is allowed because this
    // overload runs on a non-const manager.
    return const_cast<Currency*>(static_cast<const CurrencyManager*>(this)->GetCurrency(currencyType));
}

int CurrencyManager::GetBalance(CurrencyType currencyType) const {
    const Currency* currency = GetCurrency(currencyType);
    // A missing currency counts as 0, so IsEnoughBalance(IAP, 0) logs the error and is true, while
    // a quantity of 1 gives false.
    return currency ? currency->GetBalance() : 0;
}

int CurrencyManager::GetBalance(Tracking::TransactionItem transactionItem) const {
    return GetBalance(TransactionItemToCurrencyType(transactionItem));
}

bool CurrencyManager::IsEnoughBalance(CurrencyType currencyType, int quantity) const {
    return GetBalance(currencyType) >= quantity;
}

void CurrencyManager::ReportGain(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                                 engine::Transform* origin) {
    AnalyticsController::TrackCurrencyReceived(CurrencyTypeToTransactionItem(currencyType), quantity, placement,
                                               Tracking::TransactionSubPlacement::Null);
    CurrencyBalanceChanged.Raise(currencyType, quantity, origin);
    using Trevant::Features::Missions::MissionsReportParamType;
    // Called for whichever currency was gained; nothing is filtered here. The amount travels as
    // text, so 25 becomes "25".
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportCurrencyMission(
        currencyType, {{MissionsReportParamType::Amount, std::to_string(quantity)}});
}

void CurrencyManager::AddBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                                 engine::Transform* origin) {
    Currency* currency = GetCurrency(currencyType);
    if (!currency) return;
    currency->AddBalance(quantity);
    ReportGain(currencyType, quantity, placement, origin);
}

void CurrencyManager::RemoveBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement) {
    Currency* currency = GetCurrency(currencyType);
    if (!currency) return;
    currency->RemoveBalance(quantity);
    AnalyticsController::TrackCurrencySpent(CurrencyTypeToTransactionItem(currencyType), quantity, placement,
                                            Tracking::TransactionSubPlacement::Null);
    // The change is the quantity asked, negated, and not the difference between the balances:
    // removing 30 from 10 raises -30. Listeners that need the amount left must read GetBalance.
    // There is no origin, as nothing flies in.
    CurrencyBalanceChanged.Raise(currencyType, -quantity, nullptr);
}

void CurrencyManager::SetBalance(CurrencyType currencyType, int quantity, Tracking::TransactionPlacement placement,
                                 engine::Transform* origin) {
    Currency* currency = GetCurrency(currencyType);
    if (!currency) return;
    currency->SetBalance(quantity);
    // Reads the amount back from the Currency, so the report matches what is held. Setting 50 over
    // a balance of 80 raises +50, so adding up the raised changes does not give the balance.
    ReportGain(currencyType, currency->GetBalance(), placement, origin);
}

const CurrencyView* CurrencyManager::GetView(CurrencyType currencyType) const {
    for (const CurrencyView& view : currencyViews) {
        if (view.Type == currencyType) return &view;
    }
    engine::Log::Error(engine::system::Format("CurrencyManager: No currency view found for currency type {0}", currencyType));
    return nullptr;
}

Tracking::TransactionItem CurrencyManager::CurrencyTypeToTransactionItem(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Coins: return Tracking::TransactionItem::coins;
        case CurrencyType::Gems: return Tracking::TransactionItem::gems;
        case CurrencyType::SkipIts: return Tracking::TransactionItem::skipits;
        case CurrencyType::XP: return Tracking::TransactionItem::xp;
        // None, IAP, Time and RV end here and throw. The changes above return on a failed lookup
        // before they convert, so these types do not reach the throw through them.
        default: break;
    }
    throw engine::system::ArgumentOutOfRangeError(NotFound(currencyType));
}

CurrencyType CurrencyManager::TransactionItemToCurrencyType(Tracking::TransactionItem transactionItem) {
    switch (transactionItem) {
        case Tracking::TransactionItem::coins: return CurrencyType::Coins;
        case Tracking::TransactionItem::gems: return CurrencyType::Gems;
        case Tracking::TransactionItem::skipits: return CurrencyType::SkipIts;
        case Tracking::TransactionItem::xp: return CurrencyType::XP;
    }
    // Each named item returns above, so this is reached just by a number outside the enum, such as
    // a cast 9.
    throw engine::system::ArgumentOutOfRangeError(
        engine::system::Format("CurrencyManager: TransactionItem {0} is not found", transactionItem));
}
