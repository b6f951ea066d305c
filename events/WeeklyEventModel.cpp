/*
 * Keeps the weekend event's saved state and its participants, and answers calendar questions from
 * the local game clock. The Friday-based event id ties it together: StartNewEvent stores it,
 * UserEnrolled compares it with the current one, and GetEventEndTime turns it back into a
 * deadline. Subscribe lets the manager's events drive start and end. InitializePlayers builds the
 * participant set but leaves an existing one alone, so clearing empties the set first and then
 * rebuilds it.
 */
#include "events/WeeklyEventModel.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>

#include "core/time/RealDateTime.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"

namespace {

using engine::system::DateTime;
using engine::system::TimeSpan;

constexpr std::string_view kEventIdPrefix = "EVENT-";

// Writes `result` only on success. The length check makes the fixed offsets valid, the end check
// refuses a field such as "1a", and a minus sign, which from_chars accepts, fails the lower
// bounds.
bool ParseDate(std::string_view text, DateTime& result) {
    // yyyy-MM-dd exactly.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {};
    const std::string_view fields[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const auto [end, ec] = std::from_chars(fields[i].data(), fields[i].data() + fields[i].size(), parts[i]);
        if (ec != std::errc() || end != fields[i].data() + fields[i].size()) return false;
    }
    if (parts[0] < 1 || parts[0] > 9999 || parts[1] < 1 || parts[1] > 12) return false;
    if (parts[2] < 1 || parts[2] > DateTime::DaysInMonth(parts[0], parts[1])) return false;
    result = DateTime(parts[0], parts[1], parts[2], engine::system::DateTimeKind::Local);
    return true;
}

std::optional<DateTime> ParseStoredTime(const std::string& text) {
    DateTime time;
    if (text.empty() || !DateTime::TryParseRoundTrip(text, time)) return std::nullopt;
    return time;
}

}  // namespace

// _config takes over the argument first, because both Build methods read it. A stored reward index
// of -1 means that no progressive reward has been collected.
WeeklyEventModel::WeeklyEventModel(WeeklyEventRemoteConfig config)
    : _config(std::move(config)),
      _notTheFirstWeeklyEvent("WeeklyEvent_NotTheFirstWeeklyEvent", false, true),
      _lastPlayedWeeklyEventId("WeeklyEvent_LastPlayedWeeklyEventId", std::string(), true),
      _lastBotSimulationTime("WeeklyEvent_LastBotSimulationTime", std::string(), true),
      _lastCollectedProgressiveRewardIndex("WeeklyEvent_LastCollectedProgressiveRewardIndex", -1, true),
      _doubleRewardActivationTime("WeeklyEvent_DoubleRewardActivationTime", std::string(), true) {
    BuildProgressiveRewards();
    BuildMainRewards();
}

WeeklyEventModel::~WeeklyEventModel() { Kill(); }

void WeeklyEventModel::Subscribe(WeeklyEventManager& manager) {
    Kill();
    _manager = &manager;
    manager.WeeklyEventStarted.Add(this, &WeeklyEventModel::StartNewEvent);
    manager.WeeklyEventFinished.Add(this, &WeeklyEventModel::EndEvent);
}

// Does nothing without a subscription, so Subscribe can call it first to avoid registering the
// handlers twice, and the destructor can call it at any time. The manager is held as a plain
// pointer and must still exist when handlers are removed.
void WeeklyEventModel::Kill() {
    if (!_manager) return;
    _manager->WeeklyEventStarted.Remove(this, &WeeklyEventModel::StartNewEvent);
    _manager->WeeklyEventFinished.Remove(this, &WeeklyEventModel::EndEvent);
    _manager = nullptr;
}

// Joins three parallel lists by index. With 5 types, 5 amounts and 4 thresholds, the error is
// logged and 4 rewards are built.
void WeeklyEventModel::BuildProgressiveRewards() {
    const auto& types = _config.ProgressiveRewardTypes;
    const auto& amounts = _config.ProgressiveRewardAmounts;
    const auto& thresholds = _config.ProgressiveRewardThresholds;
    std::size_t length = types.size();
    if (types.size() != amounts.size() || types.size() != thresholds.size()) {
        engine::Log::Error("Configuration Error: Mismatch between configs: ProgressiveRewardTypes " +
                           std::to_string(types.size()) + ", ProgressiveRewardAmounts " + std::to_string(amounts.size()) +
                           ", and ProgressiveRewardThresholds " + std::to_string(thresholds.size()) +
                           ". Picking the smallest list");
        length = std::min({types.size(), amounts.size(), thresholds.size()});
    }
    _progressiveRewards.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        CurrencyType currency = CurrencyType::None;
        if (!engine::system::Enum<CurrencyType>::TryParse(types[i], currency)) {
            engine::Log::Warning("Failed to parse '" + types[i] + "'. It's not a valid CurrencyType. Defaulting to 'None'.");
            // The entry is kept with currency None rather than dropped, so the rewards after it
            // stay at their own index.
            currency = CurrencyType::None;
        }
        _progressiveRewards.emplace_back(thresholds[i], RewardData{currency, amounts[i]});
    }
}

// The order matters: the claim popup reads this list at rank - 1, and its length decides how many
// ranks earn a reward. Unreadable entries leave no placeholder.
void WeeklyEventModel::BuildMainRewards() {
    for (const std::string& text : _config.CardRewardsForTheEvent) {
        CardRarity rarity = CardRarity::None;
        if (!engine::system::Enum<CardRarity>::TryParse(text, rarity)) {
            engine::Log::Warning("Failed to parse '" + text + "' to CardRarity. Skipping this rarity.");
            continue;
        }
        _mainRewards.push_back(rarity);
    }
}

std::string WeeklyEventModel::EventIdOf(DateTime localDate) {
    const int dayOfWeek = static_cast<int>(localDate.GetDayOfWeek());
    // Sunday counts as 0, so (day + 2) % 7 is the number of days since Friday: Friday (5) gives 0,
    // Sunday (0) gives 2, Thursday (4) gives 6.
    const DateTime friday = localDate.Date().AddDays(-static_cast<double>((dayOfWeek + 2) % 7));
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", friday.Year(), friday.Month(), friday.Day());
    return std::string(kEventIdPrefix) + date;
}

std::string WeeklyEventModel::GetCurrentEventID() const { return EventIdOf(RealDateTime::LocalNow()); }

bool WeeklyEventModel::IsEventActiveNow() {
    const auto day = RealDateTime::LocalNow().GetDayOfWeek();
    return day == EventStartDay || day == engine::system::DayOfWeek::Saturday || day == EventEndDay;
}

// ParseDate yields Friday 00:00, and three days less one second later is Sunday 23:59:59. The
// fallback of a week ago makes a comparison with now treat the event as over.
DateTime WeeklyEventModel::GetEventEndTime(const std::string& eventId) {
    DateTime friday;
    const std::string_view text(eventId);
    if (text.starts_with(kEventIdPrefix) && ParseDate(text.substr(kEventIdPrefix.size()), friday))
        return friday.AddDays(3).AddSeconds(-1);
    return RealDateTime::LocalNow().AddDays(-7);
}

// The score comes from the main player's record, so the answer is no until InitializePlayers has
// run or while the score is 0. The stored id, not the current one, sets the deadline, so a past
// weekend's reward is still found later.
bool WeeklyEventModel::HasPendingFinalReward() const {
    const std::string lastId = _lastPlayedWeeklyEventId.Value();
    if (lastId.empty() || !_mainPlayer || _mainPlayer->GetProgress() <= 0) return false;
    return RealDateTime::LocalNow() > GetEventEndTime(lastId);
}

DateTime WeeklyEventModel::LastBotSimulationTime() const {
    if (const auto time = ParseStoredTime(_lastBotSimulationTime.Value())) return *time;
    engine::Log::Warning("Weekly event: no readable last simulation time; using now.");
    return RealDateTime::LocalNow();
}

void WeeklyEventModel::SetLastBotSimulationTime(DateTime time) { _lastBotSimulationTime.SetValue(time.ToString("o")); }

void WeeklyEventModel::SetDoubleRewardActivationTime(std::optional<DateTime> time) {
    _doubleRewardActivationTime.SetValue(time ? time->ToString("o") : std::string());
}

std::optional<DateTime> WeeklyEventModel::GetDoubleRewardActivationTime() const {
    return ParseStoredTime(_doubleRewardActivationTime.Value());
}

// Compares fractional seconds, while the countdown drops the fraction of the elapsed time. With a
// duration of 600 and 599.5 seconds elapsed, this is true and the time left is 600 - 599 = 1; at
// 600 both say it is over.
bool WeeklyEventModel::IsDoubleRewardActive() const {
    const auto activation = GetDoubleRewardActivationTime();
    return activation && (RealDateTime::LocalNow() - *activation).TotalSeconds() < _config.DoubleRewardDuration;
}

int WeeklyEventModel::GetDoubleRewardTimeLeft() const {
    const auto activation = GetDoubleRewardActivationTime();
    return activation ? DoubleRewardTimeLeftSince(*activation) : 0;
}

int WeeklyEventModel::DoubleRewardTimeLeftSince(DateTime activation) const {
    const auto elapsed = static_cast<std::int64_t>((RealDateTime::LocalNow() - activation).TotalSeconds());
    return static_cast<int>(std::max<std::int64_t>(0, _config.DoubleRewardDuration - elapsed));
}

// A participant set that already exists is kept, because InitializePlayers returns at once when
// the set is not empty.
void WeeklyEventModel::StartNewEvent() {
    engine::Log::Info("Welcome to a new weekly event!");
    _hasEventFinished = false;
    _lastPlayedWeeklyEventId.SetValue(GetCurrentEventID());
    SetLastBotSimulationTime(RealDateTime::LocalNow());
    _lastCollectedProgressiveRewardIndex.SetValue(-1);
    InitializePlayers();
}

// Leaves the last played id alone, so a player who is enrolled in the current cycle still counts
// as enrolled afterwards.
void WeeklyEventModel::ClearWeeklyEventData() {
    _lastCollectedProgressiveRewardIndex.SetValue(-1);
    _hasEventFinished = false;
    SetDoubleRewardActivationTime(std::nullopt);
    ClearUsers();
    engine::Log::Info("Weekly event data cleared.");
}

void WeeklyEventModel::AdminResetWeeklyEventData() {
    // The id must go before the clearing: ClearWeeklyEventData rebuilds the participants, and
    // InitializePlayers asks UserEnrolled whether to generate new records.
    _lastPlayedWeeklyEventId.SetValue(std::string());
    _notTheFirstWeeklyEvent.SetValue(false);
    ClearWeeklyEventData();
}

void WeeklyEventModel::InitializePlayers() {
    if (!_players.empty()) return;
    const bool generateNew = !UserEnrolled();
    auto player = std::make_shared<PlayerData>(WeeklyEventPlayerDataSuffix, generateNew, 0,
                                               static_cast<int>(WeeklyEventOpponentDifficulty::Normal));
    player->SetMainPlayer();
    _players.push_back(player);
    _mainPlayer = player;

    // One difficulty for each opponent. The array length must match ProfilesCount - 1, since the
    // loop that creates the opponents indexes it with i.
    WeeklyEventOpponentDifficulty deal[] = {WeeklyEventOpponentDifficulty::Tough, WeeklyEventOpponentDifficulty::Normal,
                                            WeeklyEventOpponentDifficulty::Easy, WeeklyEventOpponentDifficulty::Loser};
    // Seeded from the game clock, so a run on the simulated clock deals the same.
    std::mt19937 random(static_cast<std::uint32_t>(RealDateTime::LocalNow().Ticks() / TimeSpan::TicksPerMillisecond));
    // A Fisher-Yates shuffle from the back: i = 3 swaps with one of slots 0 to 3, i = 1 with slot
    // 0 or 1, so each difficulty is dealt exactly once. std::shuffle would not promise the same
    // deal for a seed across standard libraries.
    for (int i = 3; i >= 1; --i) std::swap(deal[i], deal[random() % static_cast<std::uint32_t>(i + 1)]);
    for (int i = 0; i < ProfilesCount - 1; ++i)
        _players.push_back(std::make_shared<PlayerData>(WeeklyEventPlayerDataSuffix, generateNew, i + 1, static_cast<int>(deal[i])));
    SimulateInitialProgress();
}

// Records are cleaned while the set still holds them. The set must then be empty, or
// InitializePlayers would return without building a new one.
void WeeklyEventModel::ClearUsers() {
    for (const auto& player : _players)
        if (player) player->Clean();
    _players.clear();
    _mainPlayer.reset();
    InitializePlayers();
}

void WeeklyEventModel::SimulateInitialProgress() {
    for (const auto& player : _players) {
        if (!player || player->IsMainPlayer()) continue;
        const int points = WeeklyEventOpponentDifficultyHelper::SimulateProgressOverTime(*player, TimeSpan::FromHours(1),
                                                                                         _config.PointsPerPositionInRace);
        if (points > 0) player->AddProgress(points);
    }
}

// The first marked record wins. With none marked, the main player stays null, its progress reads 0
// and no final reward is pending.
void WeeklyEventModel::SetEventPlayersData(std::vector<std::shared_ptr<PlayerData>> players) {
    _players = std::move(players);
    _mainPlayer.reset();
    for (const auto& player : _players)
        if (player && player->IsMainPlayer()) {
            _mainPlayer = player;
            break;
        }
}

std::string WeeklyEventModel::GetOpponentsProgressString() const {
    std::string text;
    for (const auto& player : _players) {
        if (!player || player->IsMainPlayer()) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(player->GetProgress());
    }
    return text;
}
