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

namespace Trevant::Features::Cards {
class CardData;
}  // namespace Trevant::Features::Cards

// The analytics event layer over the publisher kit. Its static strings are also ad placement
// names. The currency operations are inline: the wallet in core reports through them.
class AnalyticsController {
public:
    AnalyticsController() = delete;

    // Ad placements and custom event names; their values are sent as they stand.
    static constexpr std::string_view BeforeLeaderboard = "before_leaderboard";
    static constexpr std::string_view AfterDeath = "after_death";
    static constexpr std::string_view AfterDeathJurassicRace = "after_death_jurassic";
    static constexpr std::string_view AfterDeathEndlessMode = "after_death_endless";
    static constexpr std::string_view AfterRevive = "after_revive";
    static constexpr std::string_view AfterElimination = "after_elimination";
    static constexpr std::string_view Revive = "revive";
    static constexpr std::string_view DoubleCoinLeaderboard = "double_coin_leaderboard";
    static constexpr std::string_view StartBoost = "start_boost";
    static constexpr std::string_view HombeBUuttoFS = "home_button_fs";
    static constexpr std::string_view CardPack = "cardpack_rv";
    static constexpr std::string_view CardCollected = "card_collected";
    static constexpr std::string_view CardUpgraded = "card_upgraded";
    static constexpr std::string_view LeaderboardHybridMetaRV = "leaderboard_rv_hybrid_meta";
    static constexpr std::string_view SkipItUsed = "skipit_used";
    static constexpr std::string_view GemReviveShown = "gem_revive_shown";
    static constexpr std::string_view GemReviveUsed = "gem_revive_used";
    static constexpr std::string_view FreeReviveShown = "free_revive_shown";
    static constexpr std::string_view FreeReviveUsed = "free_revive_used";
    static constexpr std::string_view UnlockMission = "unlock_mission";
    static constexpr std::string_view EndlessModeStart = "endless_game_start";
    static constexpr std::string_view EndlessModeEnd = "endless_game_end";
    static constexpr std::string_view LeaguesStepCompleted = "leagues_step_completed";
    static constexpr std::string_view ChestKeySpawned = "chest_key_spawned";
    static constexpr std::string_view ChestKeyCollected = "chest_key_collected";
    static constexpr std::string_view SpecialOfferPromptShown = "special_offer_prompt_shown";
    static constexpr std::string_view SpecialOfferPromptBought = "special_offer_prompt_bought";
    static constexpr std::string_view CardOfferOnCardsScreenClicked = "card_offer_on_cards_screen_clicked";
    static constexpr std::string_view JurassicLevelEnd = "jurassic_level_end";
    static constexpr std::string_view JurassicEventEnd = "jurassic_event_end";
    static constexpr std::string_view CollectToWinEventEnd = "collectToWin_event_end";
    static constexpr std::string_view OpenRarityCardPack = "open_rarity_cardpack";
    static constexpr std::string_view StartBoostTouch = "start_boost_touch";
    static constexpr std::string_view poolLanded = "pool_landed";

    // Game start and end records of the race modes; their contents come with the analytics layer.
    static void EliminationRaceGameStart() {}
    static void GameStart() {}
    static void EliminationRaceGameEnd(bool qualified) { (void)qualified; }
    static void TrackJurassicLevelEnded() {}
    // The custom event "avatar_changed"; sent with the analytics layer.
    static void TrackAvatarChanged() {}
    // The start boost's result at "GO!" and the RPM meter's zone ("super_booster", "booster",
    // "slowdown", "normal"); sent with the analytics layer.
    static void TrackStartBoost(bool succeeded) { (void)succeeded; }
    static void TrackRpmMeterUsed(const std::string& result) { (void)result; }

    // ---- card events, called by the card manager; sent with the analytics layer ----
    // "card_collected" after copies of a card were handed out.
    static void TrackCardCollected(const Trevant::Features::Cards::CardData& cardData, int cardCount,
                                   const std::string& placement) {
        (void)cardData, (void)cardCount, (void)placement;
    }
    // "card_upgraded" after a card's level has risen.
    static void TrackCardUpgraded(const Trevant::Features::Cards::CardData& cardData) { (void)cardData; }
    // ---- end of the card events ----
    // "pool_landed" with the ring "zone" of the player's pool landing ("none", "Small_Coins").
    static void TrackPoolLanding(const std::string& landingZone) {
        KelmorTarvo::Properties properties = KelmorTarvo::Properties::object();
        properties["zone"] = landingZone;
        KelmorTarvo::TrackCustomEvent(std::string(poolLanded), std::move(properties));
    }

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

    // "tab_opened" with the selected tab's "tab_id", once per tab selection of the navigation bar.
    static void TrackNavigationTabSelected(const std::string& tabId) {
        KelmorTarvo::Properties properties = KelmorTarvo::Properties::object();
        properties["tab_id"] = tabId;
        KelmorTarvo::TrackCustomEvent("tab_opened", std::move(properties));
    }

    // "power_up_upgrade_bought" with the kind's name, the level reached and the 1-based race index.
    static void PowerUpUpgradeBought(const std::string& powerUpType, int powerUpLevel, int raceIndex) {
        KelmorTarvo::Properties properties = KelmorTarvo::Properties::object();
        properties["power_up_type"] = powerUpType;
        properties["power_up_level"] = powerUpLevel;
        properties["race_index"] = raceIndex;
        KelmorTarvo::TrackCustomEvent("power_up_upgrade_bought", std::move(properties));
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
