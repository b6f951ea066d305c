/*
 * Gathers race, currency, card, event and shop figures from the game's managers and reports them
 * as analytics events. Most methods start from GetDefaultContext, add their own keys and pass
 * through Send; game start, game finish and currency transactions use dedicated tracking calls
 * instead. Managers are looked up at the time of the call, so figures describe that moment and
 * callers decide by their ordering what is already included. A missing manager generally gives a
 * zero or empty value and the event still goes out.
 */
#include "services/AnalyticsController.h"

#include <initializer_list>
#include <utility>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardPack.h"
#include "cards/CardType.h"
#include "collection/ChestRoomManager.h"
#include "collection/missions/MissionsData.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyType.h"
#include "core/currency/TransactionInfo.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelMechanicType.h"
#include "course/LevelMechanicsManager.h"
#include "course/ObstacleTrampManager.h"
#include "core/events/EventData.h"
#include "core/time/RealDateTime.h"
#include "events/CollectToWinEventManager.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/PoolEventRewardManager.h"
#include "events/WeeklyEventManager.h"
#include "modes/CupManager.h"
#include "modes/EndlessModeManager.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"
#include "race/GameEndReason.h"
#include "race/FreeReviveManager.h"
#include "race/GameManager.h"
#include "race/GemReviveManager.h"
#include "race/RaceManager.h"
#include "race/RpmMeterStartBoostManager.h"
#include "race/ScoreManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardManager;

namespace {

// Counts characters of the joined id text, commas included, not cards.
constexpr std::size_t CardsIdsMaxLength = 32;

// With no card selected the result is an empty string, so the context key stays present with an
// empty value.
std::string SelectedCardId(const CardManager& cards, CardType type) {
    const std::shared_ptr<CardData> card = cards.GetSelectedCard(type);
    return card ? card->Settings().id : std::string();
}

// The stored career race number + 1.
int TotalRaces() { return DataManager::GetRaceSettings().RaceNum + 1; }

// Goes through ToString, which also prints flag sets. The currency and mission events call
// Enum<E>::NameOf directly instead, so the two are not interchangeable.
template <class E>
std::string NameOf(E value) {
    return engine::system::Enum<E>::ToString(value);
}

}  // namespace

const std::vector<engine::kit::AnalyticsProvider>& AnalyticsController::Providers() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<engine::kit::AnalyticsProvider> providers{engine::kit::AnalyticsProvider::GameEvents,
                                                                       engine::kit::AnalyticsProvider::Kit};
    return providers;
}

AnalyticsController::Properties AnalyticsController::GetDefaultContext() {
    Properties context = Properties::object();
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const CardManager* cards = CardManager::Instance();
    const CupManager* cups = CupManager::Instance();
    // All or nothing: if one of the three is absent, the result is an empty object, not a partial
    // one. Callers don't check for this, so their event still goes out with only its own keys.
    if (!wallet || !cards || !cups) {
        engine::Log::Warning("CurrencyManager, CardManager or CupManager is not initialized. Cannot create default context.");
        return context;
    }
    context["coin_balance"] = wallet->GetBalance(CurrencyType::Coins);
    context["gem_balance"] = wallet->GetBalance(CurrencyType::Gems);
    context["skipit_balance"] = wallet->GetBalance(CurrencyType::SkipIts);
    context["xp_balance"] = wallet->GetBalance(CurrencyType::XP);
    context["character"] = SelectedCardId(*cards, CardType::Character);
    context["glider"] = SelectedCardId(*cards, CardType::Glider);
    context["floatie"] = SelectedCardId(*cards, CardType::Floatie);
    // The cup number and race number are sent as text, while cup_index stays a number. Changing
    // either form changes the type that receivers of the property see.
    context["level"] = std::to_string(cups->CurrentCupNumber());
    context["cup_index"] = cups->CurrentCupIndex();
    context["race_number"] = std::to_string(cups->GetCurrentRaceNumber());
    return context;
}

// ---- game start and finish ----

AnalyticsController::Properties AnalyticsController::ContextWithTotalRaces() {
    Properties context = GetDefaultContext();
    // Added even when the default context came back empty. A stored RaceNum of 41 is reported as
    // 42.
    context["total_races"] = TotalRaces();
    return context;
}

void AnalyticsController::AddLevelMechanics(Properties& context) {
    // With the feature off the key is left out altogether; with it on but no manager present, the
    // key is there and reads as the empty set.
    if (!FeatureManager::Configuration().LevelMechanics) return;
    const LevelMechanicsManager* mechanics = LevelMechanicsManager::Instance();
    // A flag set prints its set names joined by ", ", the empty set as "None".
    context["level_mechanics"] = NameOf(mechanics ? mechanics->GetActiveLevelMechanics() : LevelMechanicType::None);
}

namespace {

std::string CupNumberText() {
    const CupManager* cups = CupManager::Instance();
    // Falls back to "1", not to an empty text, when there is no cup manager.
    return std::to_string(cups ? cups->CurrentCupNumber() : 1);
}

}  // namespace

void AnalyticsController::GameStart() {
    Properties context = ContextWithTotalRaces();
    const GameManager* game = GameManager::Instance();
    // False both when the shark was not used and when there is no game manager.
    context["shark_used"] = game && game->SharkUsed;
    // The context is moved away here, so further keys have to be added above this line.
    KelmorTarvo::OnGameStarted(CupNumberText(), std::nullopt, std::move(context));
}

// Differs from GameStart in its extra keys: level mechanics when that feature is on, and no
// shark_used.
void AnalyticsController::EliminationRaceGameStart() {
    Properties context = ContextWithTotalRaces();
    AddLevelMechanics(context);
    KelmorTarvo::OnGameStarted(CupNumberText(), std::nullopt, std::move(context));
}

// Takes a snapshot of the race from many managers, each of which may be absent. The detailed
// figures go into the context, while the outcome, score, level and revive totals fill the fields
// of the finish parameters.
void AnalyticsController::EliminationRaceGameEnd(bool qualified) {
    const RaceManager* race = RaceManager::Instance();
    const ScoreManager* score = ScoreManager::Instance();
    const PlayerController* player = PlayerController::Instance();
    // Two things can be missing, the player controller and its racer; both end as a null racer,
    // which the lines below test.
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    const ObstacleTrampManager* obstacles = ObstacleTrampManager::Instance();
    const ChestRoomManager* chestRoom = ChestRoomManager::Instance();
    const EventCollectableSpawnManager* stars = EventCollectableSpawnManager::Instance();
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    // The manager can exist without a model, so the model is tested separately below.
    const WeeklyEventModel* weeklyModel = weekly ? weekly->Model() : nullptr;

    Properties context = ContextWithTotalRaces();
    // The position is counted from 0, so the winner's 0 is reported as 1. A reported 0 therefore
    // means that no race manager was there.
    context["qualified_position"] = race ? race->GetPlayerFinishPosition() + 1 : 0;
    // A missing manager yields a zero in the property's own kind, 0.0f for fractions and 0 for
    // counts, so the key is present and numeric either way.
    context["completion_percentage"] = score ? score->PlayerCompletionPercentage() : 0.0f;
    context["kills"] = racer ? racer->killedAmount : 0;
    context["time_on_tube"] = score ? score->m_CurrentGameTimeSpentOnTube : 0.0f;
    context["time_in_air"] = score ? score->m_CurrentGameTotalAirTime : 0.0f;
    // Without a racer a freshly built tracker supplies the text, so the property keeps the
    // tracker's own format.
    context["powerups_used"] = racer ? racer->PowerupTracker.ToString() : PowerupTracker().ToString();
    context["jump_out_of_tube_count"] = score ? score->FreeJumps() : 0;
    context["landed_on_tube_count"] = score ? score->LandedOnTube() : 0;
    context["perfect_landed_on_tube_count"] = score ? score->PerfectLandingCount() : 0;
    context["speed_boost_used"] = score ? score->m_CurrentGameNbSpeedBoostUsed : 0;
    context["obstacle_count"] = obstacles ? obstacles->NumberOfObstaclesSpawned() : 0;
    context["obstacle_hit"] = score ? score->m_CurrentGameNbObstaclesHit : 0;
    context["jetstreams_used"] = score ? score->m_CurrentGameNbJetStreamUsed : 0;
    context["coin_collected"] = racer ? racer->CoinsCollected : 0;
    context["gem_collected"] = racer ? racer->GemsCollected : 0;
    // The && binds tighter than the ?:, so this is 1 only when the manager exists and its flag is
    // set. The flags go out as numbers, not as booleans.
    context["keys_appeared"] = chestRoom && chestRoom->KeySpawned ? 1 : 0;
    context["keys_collected"] = chestRoom && chestRoom->KeyCollected ? 1 : 0;
    context["jump_out_of_tube_manual"] = racer ? racer->NumberOfDeliberateJumps : 0;
    context["stars_appeared"] = stars ? stars->NumSpawnedStars() : 0;
    context["stars_collected"] = stars ? stars->NumCollectedStars() : 0;
    context["current_event_stars"] = weeklyModel ? weeklyModel->GetMainPlayerProgress() : 0;
    // A text of all opponents' progress, unlike the player's own number above; it is empty without
    // a model.
    context["opponent_event_stars"] = weeklyModel ? weeklyModel->GetOpponentsProgressString() : std::string();
    AddLevelMechanics(context);
    const auto& startBoost = FeatureManager::Configuration().StartBoost.ConfigPtr();
    // The configuration pointer may be empty, hence the first test. Without an enabled meter the
    // start_boost key is absent, which differs from the empty text sent when only the meter's
    // manager is missing.
    if (startBoost && startBoost->RpmMeterIsEnabled) {
        const RpmMeterStartBoostManager* rpm = RpmMeterStartBoostManager::Instance();
        context["start_boost"] = rpm ? rpm->GetRpmTrackingResult() : std::string();
    }

    engine::kit::GameFinishedParameters parameters;
    parameters.status = qualified;
    // The score reported for an elimination race is its bonus coins: 120 coins become 120.0.
    parameters.score = score ? static_cast<float>(score->m_CurrentGameBonusCoins) : 0.0f;
    parameters.level = CupNumberText();
    // Revives of any sort that the racer counted are reported in this field.
    parameters.egpsUsed = racer ? racer->ReviveCount : 0;
    parameters.nbInGameBoostersUsed = racer ? racer->PowerupTracker.GetTotalCount() : 0;
    const GameManager* game = GameManager::Instance();
    parameters.gameEndReason = NameOf(game ? game->GameEndReason : GameEndReason::None);
    // Must come after the last key is written, since the move leaves the context unspecified.
    parameters.eventContextProperties = std::move(context);
    KelmorTarvo::OnGameFinished(std::move(parameters));
}

// ---- currency ----

std::string AnalyticsController::GetItemType(Tracking::TransactionItem item) {
    // There is no default label, so compilers can warn when a new item has no case. A value
    // outside the enumeration falls through to "unknown".
    switch (item) {
        case Tracking::TransactionItem::coins: return "soft_currency";
        case Tracking::TransactionItem::gems: return "hard_currency";
        // Skip-its and XP share one type; the item name sent beside it still tells them apart.
        case Tracking::TransactionItem::skipits:
        case Tracking::TransactionItem::xp: return "other";
    }
    return "unknown";
}

void AnalyticsController::TrackCurrencyReceived(Tracking::TransactionItem item, int amount,
                                                Tracking::TransactionPlacement placement,
                                                Tracking::TransactionSubPlacement subPlacement) {
    // The direction travels only in the transaction type. The amount is passed on unchanged here
    // and in TrackCurrencySpent, so neither method flips a sign.
    TrackCurrency(item, amount, placement, subPlacement, engine::kit::TransactionType::In);
}

void AnalyticsController::TrackCurrencySpent(Tracking::TransactionItem item, int amount,
                                             Tracking::TransactionPlacement placement,
                                             Tracking::TransactionSubPlacement subPlacement) {
    TrackCurrency(item, amount, placement, subPlacement, engine::kit::TransactionType::Out);
}

void AnalyticsController::TrackCurrency(Tracking::TransactionItem item, int amount,
                                        Tracking::TransactionPlacement placement,
                                        Tracking::TransactionSubPlacement subPlacement,
                                        engine::kit::TransactionType type) {
    const TransactionInfo info(placement, subPlacement);
    // Pairs the item's enumerator name with its broader type: gems go out under their own name
    // with "hard_currency".
    const engine::kit::ItemTransactionInfo itemInfo{
        std::string(engine::system::Enum<Tracking::TransactionItem>::NameOf(item)), GetItemType(item)};
    const CurrencyManager* wallet = CurrencyManager::Instance();
    // Read when tracking is called, so it includes the transaction only if the caller changed the
    // wallet first.
    const int balance = wallet ? wallet->GetBalance(item) : 0;
    OnItemTransaction(info.GetItemTransactionParameters(itemInfo, type, amount, balance));
}

// Last stop for currency transactions. The parameters are taken by value, so the level and
// placements can be adjusted here without touching the caller's copy.
void AnalyticsController::OnItemTransaction(engine::kit::ItemTransactionParameters parameters) {
    const std::string_view cheat =
        engine::system::Enum<Tracking::TransactionPlacement>::NameOf(Tracking::TransactionPlacement::cheat);
    const std::string_view null =
        engine::system::Enum<Tracking::TransactionPlacement>::NameOf(Tracking::TransactionPlacement::Null);
    // Cheat transactions are dropped before anything else is filled in. A transaction with no
    // placement at all passes.
    if (parameters.placement && *parameters.placement == cheat) return;
    // Only a blank level is filled, so a level set by the caller is kept. Without a race manager
    // it stays empty.
    if (parameters.level.empty()) {
        if (const RaceManager* raceManager = RaceManager::Instance())
            parameters.level = std::to_string(raceManager->RaceNumber());
    }
    // The marker for no placement is turned into an absent value, so its name does not reach the
    // tracking call as if it were a real placement.
    if (parameters.placement && *parameters.placement == null) parameters.placement.reset();
    // Compared with a fixed text, while the placement marker above comes from the enum's name
    // table. A change in the marker's spelling has to be repeated here by hand.
    if (parameters.subPlacement && *parameters.subPlacement == "NULL") parameters.subPlacement.reset();
    KelmorTarvo::OnItemTransaction(std::move(parameters));
}

// ---- custom events ----

std::string AnalyticsController::GetCardsIds(const std::vector<std::shared_ptr<CardData>>& cards) {
    std::string ids;
    // The comma is added after each entry, the last and the null ones too: "a1", null, "b2" gives
    // "a1,,b2,". The number of commas therefore equals the number of cards until the text is cut.
    for (const auto& card : cards) {
        if (card) ids += card->Settings().id;
        ids += ',';
    }
    // The cut counts characters and can split an id. Three ids of 12 characters make 39 with their
    // commas; the first two take 26, so the third keeps 6 of its 12.
    if (ids.size() > CardsIdsMaxLength) ids.resize(CardsIdsMaxLength);
    return ids;
}

namespace {

using Entries = std::initializer_list<std::pair<const char*, AnalyticsController::Properties>>;

// A "custom" event to the providers: no event properties, the context with the event's own keys
// added in order.
void Send(std::string_view eventName, AnalyticsController::Properties context, Entries entries = {}) {
    // Plain assignment, so an entry whose key is already in the context replaces the value there,
    // and of two entries with one key the later wins.
    for (const auto& [key, value] : entries) context[key] = value;
    KelmorTarvo::TrackCustomEvent(std::string(eventName), std::nullopt, std::string("custom"),
                                  AnalyticsController::Providers(), std::move(context));
}

// Entries only refers to the caller's temporary array, which ends with the calling expression. It
// is handed straight on and must not be stored for later.
void SendWithDefaultContext(std::string_view eventName, Entries entries = {}) {
    Send(eventName, AnalyticsController::GetDefaultContext(), entries);
}

}  // namespace

void AnalyticsController::EndlessGameStart() {
    const auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance();
    // A best score of 0 can mean either no score yet or no endless mode manager.
    SendWithDefaultContext(EndlessModeStart, {{"bestscore", endless ? endless->BestScore() : 0.0f}});
}

// The revive figures come from three sources: the total from the racer, the gem and free counts
// from their own managers. Nothing here makes the two counts add up to the total.
void AnalyticsController::EndlessGameEnd() {
    const auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance();
    const PlayerController* player = PlayerController::Instance();
    const Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    const GemReviveManager* gems = GemReviveManager::Instance();
    const FreeReviveManager* free = FreeReviveManager::Instance();
    SendWithDefaultContext(EndlessModeEnd, {{"score", endless ? endless->CurrentScore() : 0.0f},
                                            {"bestscore", endless ? endless->BestScore() : 0.0f},
                                            {"kills", racer ? racer->killedAmount : 0},
                                            {"total_revive_used", racer ? racer->ReviveCount : 0},
                                            {"gem_revive_used", gems ? gems->NumberOfGemReviveUsed() : 0},
                                            {"free_revive_used", free ? free->NumberOfFreeReviveUsed() : 0},
                                            {"coin_collected", racer ? racer->CoinsCollected : 0},
                                            {"gem_collected", racer ? racer->GemsCollected : 0}});
}

namespace {

// The player's wins and 1-based place in the jurassic event's pool.
std::pair<int, int> JurassicStanding() {
    const auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
    // Both values are 0 without a manager. Since real places start at 1, a place of 0 means that
    // it is not known.
    if (!jurassic) return {0, 0};
    const auto* rewards = jurassic->RewardManager();
    // The place is counted from 0 in the reward manager, so 2 there is returned as 3. Wins are
    // kept even when the reward manager is missing.
    return {jurassic->GetPlayerProgress(0), rewards ? rewards->MainPlayerRacePosition() + 1 : 0};
}

}  // namespace

void AnalyticsController::TrackJurassicLevelEnded() {
    const RaceManager* race = RaceManager::Instance();
    const auto [wins, pool] = JurassicStanding();
    // The wins count is a number here but text in TrackJurassicRaceComplete, while the pool
    // position is text in both. Code that reads both events has to accept the two forms.
    SendWithDefaultContext(JurassicLevelEnd,
                           {{"jurassicRace_player_position", std::to_string(race ? race->GetPlayerFinishPosition() + 1 : 0)},
                            {"jurassicRace_wins_count", wins},
                            {"jurassicRace_pool_position", std::to_string(pool)}});
}

// The end cause is simply the event's state at this moment, so the call has to come while the
// event still holds the state to be reported. The completion date is likewise the local time of
// the call, not a date stored in the event.
void AnalyticsController::TrackJurassicRaceComplete(const Trevant::Features::EventData& event) {
    const auto [wins, pool] = JurassicStanding();
    SendWithDefaultContext(
        JurassicEventEnd,
        {{"jurassicRace_startDate", event.GetActivationDate().ToString()},
         {"jurassicRace_completeDate", RealDateTime::LocalNow().ToString()},
         {"jurassicRace_wins_count", std::to_string(wins)},
         {"jurassicRace_pool_position", std::to_string(pool)},
         {"jurassicRace_endCause", engine::system::Enum<Trevant::Features::EventStates>::ToString(event.GetState())}});
}

void AnalyticsController::TrackCollectToWinEventComplete(const Trevant::Features::EventData& event) {
    const auto* manager = Trevant::Features::CollectToWinEvent::CollectToWinEventManager::Instance();
    // Rewards are reached through the manager, so a missing manager also leaves the pool position
    // at 0. With one present, the position is shifted to start at 1.
    const auto* rewards = manager ? manager->Rewards() : nullptr;
    SendWithDefaultContext(
        CollectToWinEventEnd,
        {{"start_date", event.GetActivationDate().ToString()},
         {"complete_date", RealDateTime::LocalNow().ToString()},
         {"collectibles_count", std::to_string(manager ? manager->GetPlayerProgress(0) : 0)},
         {"pool_position", std::to_string(rewards ? rewards->MainPlayerRacePosition() + 1 : 0)},
         {"end_cause", engine::system::Enum<Trevant::Features::EventStates>::ToString(event.GetState())}});
}

// Calls Send directly because this event also carries total_races. The key
// shark_mode_triggered_times holds the start time passed in, not a count of triggers.
void AnalyticsController::SharkModeFinished(float startTime, int kills) {
    Send("shark_mode_triggered", ContextWithTotalRaces(),
         {{"shark_mode_triggered_times", startTime}, {"kills_shark", kills}});
}

void AnalyticsController::TrackSkipItUsed(const std::string& placement) {
    SendWithDefaultContext(SkipItUsed, {{"placement", placement}});
}

// Carries no keys of its own: the balances and progress in the default context are the whole
// payload.
void AnalyticsController::TrackGemReviveShown() { SendWithDefaultContext(GemReviveShown); }

// Both counts and the cost are the caller's figures. They are not read from GemReviveManager, as
// EndlessGameEnd does for its gem count.
void AnalyticsController::TrackGemReviveUsed(int totalReviveCount, int gemReviveCount, int gemCost) {
    SendWithDefaultContext(GemReviveUsed, {{"total_revive_count", totalReviveCount},
                                           {"gem_revive_count", gemReviveCount},
                                           {"gem_cost", gemCost}});
}

void AnalyticsController::TrackFreeReviveShown() { SendWithDefaultContext(FreeReviveShown); }

void AnalyticsController::TrackFreeReviveUsed() { SendWithDefaultContext(FreeReviveUsed); }

// The race_index is the caller's own number, sent as is. It stands beside the context's
// race_number, which is text from the cup manager, and the two are not compared.
void AnalyticsController::TrackChestRoomKeySpawned(int raceIndex) {
    SendWithDefaultContext(ChestKeySpawned, {{"race_index", raceIndex}});
}

void AnalyticsController::TrackChestRoomKeyCollected(int raceIndex) {
    SendWithDefaultContext(ChestKeyCollected, {{"race_index", raceIndex}});
}

void AnalyticsController::TrackSpecialOfferPromptShown(int raceIndex) {
    SendWithDefaultContext(SpecialOfferPromptShown, {{"race_index", raceIndex}});
}

void AnalyticsController::TrackSpecialOfferPromptBought(int raceIndex) {
    SendWithDefaultContext(SpecialOfferPromptBought, {{"race_index", raceIndex}});
}

void AnalyticsController::TrackCardOfferOnCardsScreenClicked(int raceIndex) {
    SendWithDefaultContext(CardOfferOnCardsScreenClicked, {{"race_index", raceIndex}});
}

// The count passed in is what was received now, while total_cards_cumulated is read from the card.
// Whether the total already includes the new cards depends on when the caller adds them.
void AnalyticsController::TrackCardCollected(const CardData& card, int cardCount, const std::string& placement) {
    SendWithDefaultContext(CardCollected, {{"card_name", card.Settings().name},
                                           {"card_type", NameOf(card.Settings().type)},
                                           {"card_rarity", NameOf(card.Settings().rarity)},
                                           {"nb_received", cardCount},
                                           {"placement", placement},
                                           {"total_cards_cumulated", card.CardCount()},
                                           {"current_card_level", card.Level()},
                                           {"can_be_upgraded", card.CanUpgrade()}});
}

// The level is read from the card now, so the upgrade must be applied before this call for
// new_card_level to be the new one.
void AnalyticsController::TrackCardUpgraded(const CardData& card) {
    SendWithDefaultContext(CardUpgraded, {{"card_name", card.Settings().name},
                                          {"card_type", NameOf(card.Settings().type)},
                                          {"card_rarity", NameOf(card.Settings().rarity)},
                                          {"new_card_level", card.Level()},
                                          {"total_cards_cumulated", card.CardCount()}});
}

void AnalyticsController::TrackRarityCardPack(const Trevant::Features::Cards::CardPack& pack,
                                              const std::vector<std::shared_ptr<CardData>>& cards,
                                              ScreenPlacement placement) {
    // The cards_count covers the whole list, null entries included, even when GetCardsIds has
    // shortened the id text. The number of ids must not be inferred from that text.
    SendWithDefaultContext(OpenRarityCardPack, {{"cardPack_rarity", NameOf(pack.CardRarity)},
                                                {"screen_placement", NameOf(placement)},
                                                {"cards_count", std::to_string(cards.size())},
                                                {"cards_ids", GetCardsIds(cards)}});
}

void AnalyticsController::TrackLeaguesStepCompleted(const Trevant::Features::Leagues::LeaguesStepData& step) {
    // Rank steps name their rank and send the fixed reward "none". Other steps have no rank_id, so
    // the presence of that key tells the two shapes of this event apart.
    if (step.IsRankStep()) {
        SendWithDefaultContext(LeaguesStepCompleted, {{"index", step.Index},
                                                      {"rank_id", step.RankId},
                                                      {"xp_required", step.XpRequired},
                                                      {"total_xp_required", step.TotalXpRequired},
                                                      {"reward", std::string("none")}});
        // Leaves here so that a rank step is reported once, not a second time in the reward form
        // below.
        return;
    }
    // The reward is one text made of type and amount: a type printed as "X" with an amount of 50
    // gives "X: 50".
    SendWithDefaultContext(LeaguesStepCompleted,
                           {{"index", step.Index},
                            {"xp_required", step.XpRequired},
                            {"total_xp_required", step.TotalXpRequired},
                            {"reward", NameOf(step.RewardType()) + ": " + std::to_string(step.RewardAmount())}});
}

void AnalyticsController::PowerUpUpgradeBought(const std::string& powerUpType, int powerUpLevel) {
    SendWithDefaultContext("power_up_upgrade_bought",
                           {{"power_up_type", powerUpType}, {"power_up_level", std::to_string(powerUpLevel)}});
}

// Same event name as the overload above, with race_index added. Events from the shorter overload
// lack that key, which is not the same as a race index of 0.
void AnalyticsController::PowerUpUpgradeBought(const std::string& powerUpType, int powerUpLevel, int raceIndex) {
    SendWithDefaultContext("power_up_upgrade_bought", {{"power_up_type", powerUpType},
                                                       {"power_up_level", std::to_string(powerUpLevel)},
                                                       {"race_index", raceIndex}});
}

void AnalyticsController::CardDealPurchased(const std::string& cardId, int raceIndex) {
    SendWithDefaultContext("card_deal_purchased", {{"card_id", cardId}, {"race_index", raceIndex}});
}

// Sent for failed attempts too; the flag is what separates them from successes.
void AnalyticsController::TrackStartBoost(bool result) {
    SendWithDefaultContext(StartBoostTouch, {{"is_successful", result}});
}

void AnalyticsController::TrackPoolLanding(const std::string& landingZone) {
    SendWithDefaultContext(poolLanded, {{"zone", landingZone}});
}

void AnalyticsController::TrackRvMeterMultiplierUsed(int multiplier, int coinsValue) {
    SendWithDefaultContext("rv_meter_multiplier_used", {{"multiplier", multiplier}, {"coins_value", coinsValue}});
}

// Does not use SimpleChestTrack, because it needs the additional ads_watched key; the type and
// timer keys are the same in both.
void AnalyticsController::TrackChestOpened(const std::string& chestRarity, int timerDuration, int numOfAdsWatched) {
    SendWithDefaultContext("chest_opened",
                           {{"type", chestRarity}, {"timer", timerDuration}, {"ads_watched", numOfAdsWatched}});
}

// Shared by the gained, pressed and started events, which differ only in name. A key added here
// appears in all three, but not in chest_opened.
void AnalyticsController::SimpleChestTrack(const std::string& chestRarity, int timerDuration,
                                           std::string_view eventName) {
    // The name may be a view, since Send copies it into a string before passing it on.
    SendWithDefaultContext(eventName, {{"type", chestRarity}, {"timer", timerDuration}});
}

void AnalyticsController::TrackChestAppear(const std::string& chestRarity, int timerDuration) {
    SimpleChestTrack(chestRarity, timerDuration, "chest_gained");
}

void AnalyticsController::TrackChestPressed(const std::string& chestRarity, int timerDuration) {
    SimpleChestTrack(chestRarity, timerDuration, "chest_pressed");
}

void AnalyticsController::TrackChestStarted(const std::string& chestRarity, int timerDuration) {
    SimpleChestTrack(chestRarity, timerDuration, "chest_started");
}

void AnalyticsController::TrackAvatarChanged() { SendWithDefaultContext("avatar_changed"); }

void AnalyticsController::TrackNavigationTabSelected(const std::string& tabId) {
    SendWithDefaultContext("tab_opened", {{"tab_id", tabId}});
}

void AnalyticsController::TrackVanitySelected(const std::string& vanityType, const std::string& vanityId) {
    SendWithDefaultContext("cosmetics_changed", {{"type", vanityType}, {"id", vanityId}});
}

// Refusals are reported as well, with enrolled set to false.
void AnalyticsController::TrackEventUserEnrolled(const std::string& popupName, bool enrolled) {
    SendWithDefaultContext("event_user_enroll", {{"popup_name", popupName}, {"enrolled", enrolled}});
}

// Both arguments are strings, so swapping them would compile and only show up as exchanged values
// in the event.
void AnalyticsController::TrackEventScreenShow(const std::string& screenName, const std::string& source) {
    SendWithDefaultContext("event_screen_show", {{"source", source}, {"screen_name", screenName}});
}

// The player's result is a number, while the opponents' results arrive already joined in one text
// and are sent unchanged.
void AnalyticsController::TrackEventFinished(const std::string& screenName, int starsResult,
                                             const std::string& opponentsResults) {
    SendWithDefaultContext("event_finished", {{"stars_result", starsResult},
                                              {"screen_name", screenName},
                                              {"stars_result_opponents", opponentsResults}});
}

void AnalyticsController::TrackRpmMeterUsed(const std::string& boostResult) {
    SendWithDefaultContext("start_booster_pressed", {{"start_boost", boostResult}});
}

// ---- missions ----

void AnalyticsController::TrackMissionComplete(const Trevant::Features::Missions::MissionsData& mission) {
    using namespace Trevant::Features::Missions;
    const MissionsSettings& settings = mission.Settings();
    // Difficulty and repetition are copied into strings, so the properties own their text. Both
    // use the enumerators' names, so renaming one changes the reported value.
    SendWithDefaultContext(
        "Mission_complete",
        {{"mission_id", settings.MissionId},
         {"mission_title", settings.Title},
         {"mission_difficulty", std::string(engine::system::Enum<MissionsDifficulty>::NameOf(settings.MissionsDifficulty))},
         {"mission_repetition", std::string(engine::system::Enum<MissionsRepetition>::NameOf(settings.MissionsRepetition))}});
}

void AnalyticsController::TrackMissionsReward(Trevant::Features::Missions::MissionsRewardType type, int amount) {
    using namespace Trevant::Features::Missions;
    // The amount is sent as text here, as it is in TrackMissionsUnlock.
    SendWithDefaultContext("Mission_reward",
                           {{"mission_reward_type", std::string(engine::system::Enum<MissionsRewardType>::NameOf(type))},
                            {"mission_reward_amount", std::to_string(amount)}});
}

void AnalyticsController::TrackMissionsUnlock(Trevant::Features::Missions::MissionsDifficulty difficulty, int amount) {
    using namespace Trevant::Features::Missions;
    // Built by hand instead of through Send, because this event passes its keys as event
    // properties too, where Send passes none.
    Properties properties = GetDefaultContext();
    properties["mission_difficulty"] = std::string(engine::system::Enum<MissionsDifficulty>::NameOf(difficulty));
    properties["mission_unlock_amount"] = std::to_string(amount);
    // The same object, default context included, fills both the event properties and the context.
    // It is not moved in either place: the order in which arguments are evaluated is not fixed, so
    // a move could empty it before the other use.
    KelmorTarvo::TrackCustomEvent("Mission_gems_unlock", properties, std::string("custom"), Providers(), properties);
}
