#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/currency/CurrencyManager.h"
#include "core/currency/TransactionInfo.h"
#include "core/currency/TransactionItem.h"
#include "core/currency/TransactionPlacement.h"
#include "core/currency/TransactionSubPlacement.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/ItemTransactionParameters.h"
#include "platform/system/EnumTable.h"
#include "race/RaceManager.h"

// The analytics event layer over the publisher kit. Its static strings are also ad placement
// names. The currency operations are inline: the wallet in core reports through them.
class AnalyticsController {
public:
    AnalyticsController() = delete;

    // Placement of the rewarded video of the revive screen.
    static constexpr std::string_view Revive = "revive";
    // Placement of the interstitial after an automatic revive.
    static constexpr std::string_view AfterRevive = "after_revive";

    // Game start and end records of the race modes; their contents come with the analytics layer.
    static void EliminationRaceGameStart() {}
    static void GameStart() {}
    static void EliminationRaceGameEnd(bool qualified) { (void)qualified; }
    static void TrackJurassicLevelEnded() {}

    // The kit's item type of a currency.
    static std::string GetItemType(Tracking::TransactionItem item) {
        switch (item) {
            case Tracking::TransactionItem::coins: return "soft_currency";
            case Tracking::TransactionItem::gems: return "hard_currency";
            case Tracking::TransactionItem::skipits:
            case Tracking::TransactionItem::xp: return "other";
        }
        return "unknown";
    }

    // One currency transaction in or out, with the balance read after the change.
    static void TrackCurrencyReceived(Tracking::TransactionItem item, int amount,
                                      Tracking::TransactionPlacement placement,
                                      Tracking::TransactionSubPlacement subPlacement) {
        TrackCurrency(item, amount, placement, subPlacement, engine::kit::TransactionType::In);
    }
    static void TrackCurrencySpent(Tracking::TransactionItem item, int amount, Tracking::TransactionPlacement placement,
                                   Tracking::TransactionSubPlacement subPlacement) {
        TrackCurrency(item, amount, placement, subPlacement, engine::kit::TransactionType::Out);
    }

    // Cheat transactions are not sent; an empty level becomes the 0-based race number while a race
    // manager exists; the "NULL" placement and sub-placement are sent as none.
    static void OnItemTransaction(engine::kit::ItemTransactionParameters parameters) {
        const std::string cheat(engine::system::Enum<Tracking::TransactionPlacement>::NameOf(
            Tracking::TransactionPlacement::cheat));
        const std::string null(engine::system::Enum<Tracking::TransactionPlacement>::NameOf(
            Tracking::TransactionPlacement::Null));
        if (parameters.placement && *parameters.placement == cheat) return;
        if (parameters.level.empty()) {
            if (const RaceManager* raceManager = RaceManager::Instance()) {
                parameters.level = std::to_string(raceManager->RaceNumber());
            }
        }
        if (parameters.placement && *parameters.placement == null) parameters.placement.reset();
        if (parameters.subPlacement && *parameters.subPlacement == "NULL") parameters.subPlacement.reset();
        KelmorTarvo::OnItemTransaction(std::move(parameters));
    }

private:
    static void TrackCurrency(Tracking::TransactionItem item, int amount, Tracking::TransactionPlacement placement,
                              Tracking::TransactionSubPlacement subPlacement, engine::kit::TransactionType type) {
        const TransactionInfo info(placement, subPlacement);
        const engine::kit::ItemTransactionInfo itemInfo{
            std::string(engine::system::Enum<Tracking::TransactionItem>::NameOf(item)), GetItemType(item)};
        const CurrencyManager* wallet = CurrencyManager::Instance();
        const int balance = wallet ? wallet->GetBalance(item) : 0;
        OnItemTransaction(info.GetItemTransactionParameters(itemInfo, type, amount, balance));
    }
};
