#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardPack.h"
#include "modes/LeaguesConfiguration.h"
#include "core/currency/TransactionItem.h"
#include "core/currency/TransactionPlacement.h"
#include "core/currency/TransactionSubPlacement.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/ItemTransactionParameters.h"

namespace Trevant::Features {
class EventData;
}
namespace Trevant::Features::Cards {
class CardData;
}
namespace Trevant::Features::Missions {
class MissionsData;
enum class MissionsRewardType : int;
enum class MissionsDifficulty : int;
}  // namespace Trevant::Features::Missions

// The analytics event layer over the publisher kit: game starts and finishes, currency
// transactions and custom events, each game and custom event carrying the default context. Its
// static strings are also the ad placement names, so ads and analytics share one vocabulary. No
// state beyond its constant names; every operation builds fresh dictionaries and hands them over.
class AnalyticsController {
public:
    AnalyticsController() = delete;

    using Properties = KelmorTarvo::Properties;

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

    // The kit's providers of every custom event here: the game-analytics service, then the kit's.
    static const std::vector<engine::kit::AnalyticsProvider>& Providers();

    // The balances, selected items and career position attached to game and custom events; empty
    // (with a warning) while the wallet, the card manager or the cup career is missing.
    static Properties GetDefaultContext();

    // Game start of a jurassic race.
    static void GameStart();
    // Game start of a normal race.
    static void EliminationRaceGameStart();
    // Game finish of a normal race (after the game manager has set its end reason) or of a
    // failed one (`qualified` false).
    static void EliminationRaceGameEnd(bool qualified);
    // "jurassic_level_end": the end of a jurassic race, finished or failed.
    static void TrackJurassicLevelEnded();
    // "jurassic_event_end": the jurassic event closing, its stored state as the end cause.
    static void TrackJurassicRaceComplete(const Trevant::Features::EventData& event);
    static void TrackCollectToWinEventComplete(const Trevant::Features::EventData& event);
    // "endless_game_start" and "endless_game_end" of an endless run.
    static void EndlessGameStart();
    static void EndlessGameEnd();

    // The kit's item type of a currency.
    static std::string GetItemType(Tracking::TransactionItem item);
    // One currency transaction in or out, with the balance read after the change.
    static void TrackCurrencyReceived(Tracking::TransactionItem item, int amount, Tracking::TransactionPlacement placement,
                                      Tracking::TransactionSubPlacement subPlacement);
    static void TrackCurrencySpent(Tracking::TransactionItem item, int amount, Tracking::TransactionPlacement placement,
                                   Tracking::TransactionSubPlacement subPlacement);
    // Cheat transactions are not sent; an empty level becomes the 0-based race number while a race
    // manager exists; the "NULL" placement and sub-placement are sent as none.
    static void OnItemTransaction(engine::kit::ItemTransactionParameters parameters);

    // Every card's id followed by ",", cut to its first 32 characters.
    static std::string GetCardsIds(const std::vector<std::shared_ptr<Trevant::Features::Cards::CardData>>& cards);

    // Custom events, each with the default context and its own keys in the order listed.
    static void SharkModeFinished(float startTime, int kills);
    static void TrackSkipItUsed(const std::string& placement);
    static void TrackGemReviveShown();
    static void TrackGemReviveUsed(int totalReviveCount, int gemReviveCount, int gemCost);
    static void TrackFreeReviveShown();
    static void TrackFreeReviveUsed();
    static void TrackChestRoomKeySpawned(int raceIndex);
    static void TrackChestRoomKeyCollected(int raceIndex);
    static void TrackSpecialOfferPromptShown(int raceIndex);
    static void TrackSpecialOfferPromptBought(int raceIndex);
    static void TrackCardOfferOnCardsScreenClicked(int raceIndex);
    static void TrackCardCollected(const Trevant::Features::Cards::CardData& card, int cardCount,
                                   const std::string& placement);
    static void TrackCardUpgraded(const Trevant::Features::Cards::CardData& card);
    // "cards_count" is sent as decimal text.
    static void TrackRarityCardPack(const Trevant::Features::Cards::CardPack& pack,
                                    const std::vector<std::shared_ptr<Trevant::Features::Cards::CardData>>& cards,
                                    ScreenPlacement placement);
    // "rank_id" only for a rank step; "reward" is "none" for a rank step.
    static void TrackLeaguesStepCompleted(const Trevant::Features::Leagues::LeaguesStepData& step);
    // "power_up_level" is sent as decimal text.
    static void PowerUpUpgradeBought(const std::string& powerUpType, int powerUpLevel);
    static void PowerUpUpgradeBought(const std::string& powerUpType, int powerUpLevel, int raceIndex);
    static void CardDealPurchased(const std::string& cardId, int raceIndex);
    // The start boost's result at "GO!".
    static void TrackStartBoost(bool result);
    // The ring "zone" of the player's pool landing ("none", "Small_Coins").
    static void TrackPoolLanding(const std::string& landingZone);
    static void TrackRvMeterMultiplierUsed(int multiplier, int coinsValue);
    static void TrackChestOpened(const std::string& chestRarity, int timerDuration, int numOfAdsWatched);
    static void TrackChestAppear(const std::string& chestRarity, int timerDuration);
    static void TrackChestPressed(const std::string& chestRarity, int timerDuration);
    static void TrackChestStarted(const std::string& chestRarity, int timerDuration);
    static void TrackAvatarChanged();
    // Once per tab selection of the navigation bar.
    static void TrackNavigationTabSelected(const std::string& tabId);
    static void TrackVanitySelected(const std::string& vanityType, const std::string& vanityId);
    static void TrackEventUserEnrolled(const std::string& popupName, bool enrolled);
    static void TrackEventScreenShow(const std::string& screenName, const std::string& source);
    static void TrackEventFinished(const std::string& screenName, int starsResult, const std::string& opponentsResults);
    // The RPM meter's zone at "GO!" ("super_booster", "booster", "slowdown", "normal").
    static void TrackRpmMeterUsed(const std::string& boostResult);
    // "Mission_complete", "Mission_reward" and "Mission_gems_unlock"; the gem unlock sends its one
    // dictionary both as the event's properties and as its context.
    static void TrackMissionComplete(const Trevant::Features::Missions::MissionsData& mission);
    static void TrackMissionsReward(Trevant::Features::Missions::MissionsRewardType type, int amount);
    static void TrackMissionsUnlock(Trevant::Features::Missions::MissionsDifficulty difficulty, int amount);

    // Marketing day-0 and day-1 reports (services/AnalyticsMarketing.cpp): the named event, its
    // attribution token event, then the tagged follow-up once the record's threshold is reached.
    static void TrackD0PlayTime(int playtime);
    static void TrackD0PlaytimeTaggedUser();
    static void TrackD1PlayTime(int playtime);
    static void TrackD1PlaytimeTaggedUser();
    static void TrackD0SessionCount(int sessionCount);
    static void TrackD0SessionCountTaggedUser();
    static void TrackD1SessionCount(int sessionCount);
    static void TrackD1SessionCountTaggedUser();

private:
    static void TrackCurrency(Tracking::TransactionItem item, int amount, Tracking::TransactionPlacement placement,
                              Tracking::TransactionSubPlacement subPlacement, engine::kit::TransactionType type);
    static void SimpleChestTrack(const std::string& chestRarity, int timerDuration, std::string_view eventName);
    // The default context with "total_races" (the stored race number + 1).
    static Properties ContextWithTotalRaces();
    // The names of the course's level mechanics while that feature is on.
    static void AddLevelMechanics(Properties& context);
};
