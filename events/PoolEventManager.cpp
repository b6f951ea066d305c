/*
 * Runs the race of a pool event: it builds the participants, adds their progress, hands finishers
 * to the rewards manager and works out the standing. Both the opponents' random gains and the
 * gains by index go through AddProgress, which caps them and calls ReportWin;
 * PoolEventRewardManager then gives out the place or ends the race. A participant's index in
 * _eventPlayersData doubles as its id, with the player at 0, and the lookups and draws lean on
 * that. _playersOrderList is a snapshot: it follows the progress when UpdatePlayersPositions runs,
 * not at each gain.
 */
#include "events/PoolEventManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/time/RealDateTime.h"
#include "debug/CheatsManager.h"
#include "events/PoolEventButtonView.h"
#include "events/PoolEventRewardManager.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features {

bool PoolEventManager::IsEventsPageCheatActivated() {
    const CheatsManager* cheats = CheatsManager::Instance();
    return cheats && cheats->IsEventsPageCheatActivated;
}

bool PoolEventManager::MainMenuIsCurrent() {
    const auto* ui = Trevant::UISystem::UIManager::Instance();
    // With no current screen the cast works on a null pointer and gives null, so the answer is
    // false.
    return ui && dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen()) != nullptr;
}

void PoolEventManager::OnGamePlayed() { _eventData.GamesPlayed.SetValue(_eventData.GamesPlayed.Value() + 1); }

void PoolEventManager::ActivateEvent() {
    _eventData.ActivateEvent();
    // CreateParticipants reads this flag: participants created after this point are loaded as
    // stored, so a run that needs new identities has to create them before.
    _eventData.EventActivated.SetValue(true);
    if (PoolEventButtonView* button = Button()) button->ResetForNewEvent();
}

void PoolEventManager::AutoVisitEvent() {
    engine::tween::DelayedCall(
        AutoShowScreenDelay(),
        [this] {
            // Checked when the delay runs out, not when it is set: by then the player may have
            // opened another screen or started a race.
            if (!MainMenuIsCurrent() || *GameManager::GameStarted) return;
            _eventData.VisitEvent();
            ShowScreen(0.0f);
        },
        true)
        .SetTarget(Owner());
}

void PoolEventManager::ShowScreen(float delay) {
    // The gains for the time away come first, so the screen opens on a standing that already holds
    // them.
    AddProgressBasedOnLastPlayingDate();
    if (!_eventData.IsEventVisited()) _eventData.VisitEvent();
    engine::tween::DelayedCall(delay, [this] { OpenEventScreen(); }, true).SetTarget(Owner());
}

void PoolEventManager::CreateParticipants(int difficulty) {
    _eventPlayersData.clear();
    const bool generateNew = !_eventData.EventActivated.Value();
    // Ids run from 0 in step with the index, which GetPlayerByID relies on. At least one
    // participant is made even for a count of 0, so front() below is valid.
    for (int id = 0; id < std::max(1, ProfilesCount()); ++id)
        _eventPlayersData.push_back(std::make_unique<EventPlayerData>(_prefix, generateNew, id, difficulty));
    _eventPlayersData.front()->SetMainPlayer();
}

int PoolEventManager::IntervalsSinceLastPlayed() const {
    const engine::system::DateTime last = _eventData.GetLastPlayedDate();
    if (last == engine::system::DateTime::MinValue()) return 0;
    const int interval = KDSettings().GetMinutesIntervalForProgress();
    if (interval <= 0) return 0;
    const double minutes = (RealDateTime::LocalNow() - last).TotalMinutes();
    // Whole intervals only: 95 minutes away with an interval of 30 gives floor(3.17) = 3. A clock
    // set back makes the difference negative, which counts as 0.
    return std::max(0, static_cast<int>(std::floor(minutes / interval)));
}

void PoolEventManager::AddProgress(EventPlayerData& participant, int amount) {
    participant.AddProgress(amount);
    const int requirement = KDSettings().GetRaceWinRequirement();
    if (participant.GetProgress() < requirement) return;
    // Capping comes before the completion check, so later gains cannot push a finisher past the
    // target: with a requirement of 10, progress 8 plus 5 becomes 13 and is set back to 10. The
    // completion flag then keeps the win from being reported a second time.
    participant.SetProgress(requirement);
    if (participant.IsRaceComplete()) return;
    ReportWin(participant.ID());
    participant.SetRaceComplete(true);
}

void PoolEventManager::AddOpponenetsProgress(int playersCount, int minValue, int maxValue) {
    const std::vector<EventPlayerData*> participants = Participants();
    // A field smaller than the draw asks for draws every opponent there is.
    const int opponents = std::max(0, static_cast<int>(participants.size()) - 1);
    // The cap on the count keeps SelectRandomItems from throwing. Each opponent drawn gets its own
    // random gain, and they are applied in draw order, so when two reach the target in one call
    // the one drawn first is reported first.
    for (EventPlayerData* participant : SelectRandomItems(participants, std::min(playersCount, opponents)))
        AddProgress(*participant, minValue >= maxValue ? minValue : engine::Random::Range(minValue, maxValue));
}

std::vector<PoolEventManager::EventPlayerData*> PoolEventManager::SelectRandomItems(
    const std::vector<EventPlayerData*>& list, int count) {
    if (count > static_cast<int>(list.size()))
        throw std::invalid_argument("Count cannot be greater than the number of items in the list.");
    std::vector<EventPlayerData*> copy = list;
    std::vector<EventPlayerData*> result;
    // Draws start at index 1, so the first entry, the player in a list from Participants, is never
    // picked; the loop stops once that entry alone is left. Erasing each pick from the copy keeps
    // the picks distinct and leaves the caller's list alone.
    for (int i = 0; i < count && copy.size() > 1; ++i) {
        const int index = engine::Random::Range(1, static_cast<int>(copy.size()));
        EventPlayerData* drawn = copy[static_cast<std::size_t>(index)];
        if (drawn->IsMainPlayer()) continue;
        result.push_back(drawn);
        copy.erase(copy.begin() + index);
    }
    return result;
}

void PoolEventManager::AddProgressByPlayerIndex(int index, int amount) {
    if (_eventPlayersData.empty()) return;
    // Negative values are raised to 0 before the cast, which would otherwise turn them into huge
    // indices. With 5 participants, -3 lands on 0 and 9 on 4.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, index)), _eventPlayersData.size() - 1);
    AddProgress(*_eventPlayersData[at], amount);
}

int PoolEventManager::GetPlayerProgress(int playerId) const {
    const EventPlayerData* participant = GetPlayerByID(playerId);
    return participant ? participant->GetProgress() : 0;
}

PoolEventManager::EventPlayerData* PoolEventManager::GetPlayerByID(int id) const {
    if (id < 0 || id >= static_cast<int>(_eventPlayersData.size())) return nullptr;
    return _eventPlayersData[static_cast<std::size_t>(id)].get();
}

PoolEventManager::EventPlayerData* PoolEventManager::MainPlayerData() const { return GetPlayerByID(0); }

std::vector<PoolEventManager::EventPlayerData*> PoolEventManager::Participants() const {
    std::vector<EventPlayerData*> list;
    for (const auto& participant : _eventPlayersData) list.push_back(participant.get());
    return list;
}

std::vector<const PoolEventManager::EventPlayerData*> PoolEventManager::WinnersProfilesData() const {
    std::vector<const EventPlayerData*> winners;
    // A win position of -1 marks a participant without a place.
    for (const auto& participant : _eventPlayersData)
        if (participant->winPosition.Value() != -1) winners.push_back(participant.get());
    std::stable_sort(winners.begin(), winners.end(), [](const EventPlayerData* a, const EventPlayerData* b) {
        return a->winPosition.Value() < b->winPosition.Value();
    });
    return winners;
}

void PoolEventManager::ReportWin(int playerId) {
    PoolEventRewardManager* rewards = Rewards();
    // Once the race has ended, late finishers get no place. AddProgress still marks them complete,
    // so they are not reported again.
    if (rewards && !rewards->IsRaceEnded()) rewards->ReportWinner(playerId);
}

void PoolEventManager::AddWinner(int profileID) {
    if (PoolEventRewardManager* rewards = Rewards()) rewards->AddWinner(profileID);
}

std::vector<int> PoolEventManager::GetOrderedIDs(const std::vector<EventPlayerData*>& list) {
    std::vector<int> ids;
    std::vector<EventPlayerData*> others;
    for (EventPlayerData* participant : list) {
        if (participant->winPosition.Value() != -1)
            ids.push_back(participant->ID());
        else
            others.push_back(participant);
    }
    // Equal progress keeps the list order, which favours the player at index 0: progress 4, 7 and
    // 4 for ids 0, 1 and 2 gives 1, 0, 2.
    std::stable_sort(others.begin(), others.end(),
                     [](const EventPlayerData* a, const EventPlayerData* b) { return a->GetProgress() > b->GetProgress(); });
    for (const EventPlayerData* participant : others) ids.push_back(participant->ID());
    return ids;
}

void PoolEventManager::UpdatePlayersPositions() { _playersOrderList = GetOrderedIDs(Participants()); }

void PoolEventManager::CleanAll() {
    // The participant objects stay in the list and are cleaned in place; _playersOrderList keeps
    // its last order until UpdatePlayersPositions runs again.
    for (const auto& participant : _eventPlayersData) participant->Clean();
    _eventData.Clean();
    if (PoolEventRewardManager* rewards = Rewards()) rewards->Clean();
}

}  // namespace Trevant::Features
